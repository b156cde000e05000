// The application-wide hotkeys of the windows that enter no orders, with the link group's action.
#include "FrontEnd/Zari/news/common/ui/LinkHotKeys.h"

#include "FrontEnd/Zari/oesettings/core/ActionHotKey.h"
#include "FrontEnd/Zari/oesettings/ui/HotKeyAccel.h"

#include <utility>

namespace tvl::news {

void AttachLinkHotKeys(QWidget* frame, std::function<const CHotKeyTable*()> table, std::function<void()> sendSymbol,
                       std::function<void(const CHotKeyRow&)> runAction)
{
    // The table source is copied into both the filter and the handler, so the two ask the same
    // source.
    new CHotKeyFilter(frame, CHotKeyFilter::TableSource(table),
                      [table, send = std::move(sendSymbol), run = std::move(runAction)](unsigned id) {
                          // The table is fetched again for each command, so no pointer to an
                          // earlier one is kept. A null table, or an id without an action row,
                          // does nothing.
                          const CHotKeyTable* t = table();
                          const CHotKeyRow* row = t ? FindActionHotKey(*t, id) : nullptr;
                          if (!row)
                              return;
                          // Both callbacks are called unchecked, so neither may be empty.
                          if (row->Action == 30)
                              send();
                          else
                              run(*row);
                      });
}

} // namespace tvl::news

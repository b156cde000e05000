// Moves page values to the controls that carry their ids and back: check boxes, lists by index or
// text, and edits. The pages of the global settings sheet share it.
#pragma once
#include "FrontEnd/Zari/settings/PageValues.h"
#include "FrontEnd/Zari/settings/sheet/PageRules.h"

#include <QString>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace tvl::sheet {

void ToControls(QWidget* page, const std::vector<Bind>& binds, const tvl::settings::PageValues& v);
void FromControls(const QWidget* page, const std::vector<Bind>& binds, tvl::settings::PageValues& v);

// A label's text in the display language; the English words when the table lacks the id.
QString SheetText(unsigned id, const char* english);
// The text a tree node of the settings sheet shows for a name of the pages' caption paths.
QString SheetNodeName(const QString& name);

// Controls made with their ids.
QCheckBox* MakeCheck(int id, const QString& text);
QComboBox* MakeList(int id, const std::vector<int>& itemIds, bool editable = false);
QComboBox* MakeTextList(int id, const std::vector<std::string>& items, bool editable = false);
QLineEdit* MakeEdit(int id);
// A file-dialog filter of the language library ("Text|*.x|Other|*.y||") as a Qt name filter.
QString QtFileFilter(const QString& filter);
// Selects the item with the text; an editable list shows any other text in its edit field.
void SelectText(QComboBox* c, const QString& text);

} // namespace tvl::sheet

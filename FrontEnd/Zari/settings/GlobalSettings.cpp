// Construction, destruction and the clear operations of the settings store, and the load steps of
// the desk's quick keys and of the hotkey table.
#include "FrontEnd/Zari/settings/GlobalSettings.h"

#include "FrontEnd/Zari/cache/SmallRecords.h"
#include "FrontEnd/Zari/settings/ProfileKinds.h"
#include "FrontEnd/Zari/settings/TextScan.h"
#include "platform/core/Format.h"
#include "platform/core/Profile.h"

using namespace tvl::settings;

CGlobalSettings::CGlobalSettings(ISettingsHost& host) : host_(host)
{
    ActiveColor = host_.SystemCaptionColor(true);
    InactiveColor = host_.SystemCaptionColor(false);
    OrderBack = OrderText = HiliteBorderClr = Rgb(255, 255, 255);
    OoeBuyStp = OoeSellStp = -1;
    for (auto& pair : m_aLevelOneTabOrder)
        pair[0] = pair[1] = -1;
    for (auto& pair : m_aLevelTwoTabOrder)
        pair[0] = pair[1] = -1;
}

CGlobalSettings::~CGlobalSettings()
{
    ClearMultiLists();
    ClearSwipeLists();
    ClearSwipeDestMaps();
    ClearFees();
    ClearServerList();
}

void CGlobalSettings::ClearFees() { m_mapFees.clear(); }

void CGlobalSettings::ClearMultiLists()
{
    m_mapMultiLists.clear();
    m_mapOptMultiLists.clear();
}

void CGlobalSettings::ClearServerList() { m_lstServers.clear(); }
void CGlobalSettings::ClearSwipeDestMaps() { m_mapSwipeDestMaps.clear(); }
void CGlobalSettings::ClearSwipeLists() { m_mapSwipeLists.clear(); }

const CPsFee* CGlobalSettings::FindFee(const std::string& key) const
{
    if (const auto* fee = m_mapFees.Find(key))
        return fee->get();
    if (const auto* fee = m_mapFees.Find("*"))
        return fee->get();
    return nullptr;
}

void CGlobalSettings::LoadQuickKeys()
{
    const std::string priceDef = Format("%.12g,0,0,0", PriceInc);
    ScanDoubles(GetPrivateProfileString("OES-QuickKeys", "PriceIncs", priceDef.c_str(), kGlobalIni), ',',
                m_aPriceIncs, 4);
    const std::string qtyDef = Format("%d,0,0,0", QtyInc);
    ScanInts(GetPrivateProfileString("OES-QuickKeys", "QtyIncs", qtyDef.c_str(), kGlobalIni), ',', m_aQtyIncs, 4);
}

void CGlobalSettings::LoadHotKeys()
{
    host_.SetHotKeyMode(GetPrivateProfileInt("OES-HotKeys", "Mode", 2, kLastIni));
    host_.SetHotKeyModifierType(GetPrivateProfileInt("OES-HotKeys", "Override", 1, kLastIni));
    host_.ResetHotKeyAccelerators(HotKeysEnable);
}

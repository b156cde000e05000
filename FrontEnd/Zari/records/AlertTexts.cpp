// The alerts' own wording of their resource ids, used where the language library lacks the id or
// holds another window's text under it.
#include "FrontEnd/Zari/records/AlertTexts.h"

#include <map>

namespace tvl::alerts {

namespace {
// A static inside a function is built on first use, so the loader can be set even while other
// files' globals are still being initialised. It is returned by reference so that SetLibraryLoader
// can replace it and AlertText can call it. Until it is set it is empty, which AlertText checks
// before calling.
std::function<std::string(int)>& Loader() {
    static std::function<std::string(int)> loader;
    return loader;
}

// Ids whose library text belongs to another window: the alerts always use their own wording.
bool SharedId(int id) {
    // An id listed here is never looked up in the library under its own number. To let its wording
    // follow the display language, it also needs an entry in OwnTableId; 2618 has none and goes
    // straight to the wording in Own.
    switch (id) {
    case 2612: case 2618: case 2620: case 2621: case 2633: case 2640: case 2641: case 2642: case 2648: case 2649: case 2650: case 2651:
    case 3478: case 3479: case 3480:
        return true;
    default: return false;
    }
}

// The last resort of AlertText, keyed by the ids callers ask for and not by the table ids of
// OwnTableId. Placeholders such as %s and %d are returned unfilled, so a changed text must keep
// their number, order and types for the caller that formats it.
const std::map<int, const char*>& Own() {
    static const std::map<int, const char*> texts = {
        {367, "Alerts"},
        {2612, "Close"},
        {2600, "Default"},
        {2601, " Bold"},
        {2602, " Italic"},
        {2603, "%s, %d pt"},
        {2607, "Restore"},
        {2608, "Move"},
        {2609, "Size"},
        {2610, "Minimize"},
        {2611, "Maximize"},
        {2613, "Commands"},
        {2614, "Settings"},
        {2615, "Window"},
        {2616, "Close Window"},
        {2617, "Exit Application"},
        {2678, "The settings have been saved."},
        {2679, "Time"},
        {2680, "Value"},
        {2681, "None"},
        {2682, "Classic"},
        {2683, "Light"},
        {2684, "Dark Blue"},
        {2685, "Steel Blue"},
        {2686, "Royal Blue"},
        {2687, "Dark Green"},
        {2688, "Green"},
        {2689, "Dark Red"},
        {2690, "Khaki"},
        {2691, "Teal"},
        {2692, "Custom Colors"},
        {2754, "Alert files (*.txt)|*.txt|All files (*.*)|*.*||"},
        {2755, ".txt"},
        {64460, "Active"},
        {3490, "Default"},
        {2618, ""},
        {2619, "Symbol"},
        {2620, "Condition"},
        {2621, "Notify"},
        {2622, "Message"},
        {2623, "Settings"},
        {2633, "Ask"},
        {2640, "Popup"},
        {2641, "Beep"},
        {2642, "Sound"},
        {2643, "New High"},
        {2644, "New Low"},
        {2645, "New 52 Week High"},
        {2646, "New 52 Week Low"},
        {2647, "Add Alert"},
        {2648, "Add"},
        {2649, "Edit Alert"},
        {2650, "OK"},
        {2651, "Cancel"},
        {2652, "Points"},
        {2653, "Alert me when"},
        {2654, "when"},
        {2655, "by"},
        {2656, "showing a popup"},
        {2657, " and "},
        {2658, "beeping"},
        {2659, "playing a sound"},
        {2660, "No notification is chosen. Go on without one?"},
        {2661, "Alert"},
        {2662, "The notification defaults were saved."},
        {2664, "Please enter a symbol."},
        {2665, "The message cannot contain '~' or '|'."},
        {2666, "Please choose a price."},
        {2667, "Scanner and spread alerts can only use the last price."},
        {2668, "Please choose an operator."},
        {2669, "Please enter a value."},
        {2670, "Please choose a unit."},
        {2671, "Events go with the Event operator only."},
        {2672, "Events can only use the last price."},
        {2673, "Scanner alerts cannot use a price level."},
        {2674, "Spread alerts cannot use events."},
        {2675, "Please choose AND or OR."},
        {2676, "Please choose a price for the second condition."},
        {2677, "Scanner and spread alerts can only use the last price."},
        {2935, "The file %s could not be opened."},
        {2991, "* Written by Zari."},
        {3478, "Last"},
        {3479, "Bid"},
        {3480, "Ask"},
        {3585, "Last"},
        {3586, "Change"},
        {3587, "Bid"},
        {3588, "Ask"},
        {6547, "Delete every alert?"},
        {6548, "Alerts"},
        {6549, "Clear the alert log?"},
        {6550, "Alert Log"},
        {6551, "Last"},
        {6552, "Bid"},
        {6553, "Change Up"},
        {6554, "Change Down"},
        {6555, "Event"},
        {6556, "Points"},
        {6557, "AND"},
        {6558, "OR"},
        {61744, "The symbol cannot contain '~'."},
        {61745, "The sound file's name cannot contain '~'. Please choose another file."},
        {61746, "Alerts left out of the export, as their symbol, message or sound file holds a comma: %s"},
        {61747, "Nothing was imported from %s: the file cannot be read or holds no alert in the export form. The alerts are kept."},
        {4749, "The file %s could not be written."},
    };
    return texts;
}
} // namespace

// Replaces any earlier loader; an empty function brings back the built-in wording. Nothing is
// locked here, so set it before other threads ask for texts.
void SetLibraryLoader(std::function<std::string(int)> loader) { Loader() = std::move(loader); }

// The alerts' own words for the ids whose library text is another window's: ids of their own in the
// language tables, so that they follow the display language too.
int OwnTableId(int id) {
    // AlertText asks only for ids that SharedId lists, so an entry added here alone has no effect.
    static const std::map<int, int> ids = {{2612, 61730}, {2620, 61731}, {2621, 61732}, {2633, 61733}, {2640, 61734},
                                           {2641, 61735}, {2642, 61736}, {2648, 61737}, {2649, 61738}, {2650, 61739},
                                           {2651, 61740}, {3478, 61741}, {3479, 61742}, {3480, 61743}};
    const auto it = ids.find(id);
    // 0 stands for "no table entry" and makes AlertText skip the library.
    return it == ids.end() ? 0 : it->second;
}

// Tries the library first and the built-in wording second. Id 2640 is shared, so the loader is
// asked for 61734; if that yields nothing, Own gives "Popup". Id 2643 is not shared and is asked
// for as it is.
std::string AlertText(int id) {
    const int tableId = SharedId(id) ? OwnTableId(id) : id;
    if (tableId != 0 && Loader()) {
        std::string s = Loader()(tableId);
        // Empty text from the loader counts as an unknown id, so the search goes on below instead
        // of showing a blank.
        if (!s.empty())
            return s;
    }
    const auto& own = Own();
    // Searches by the original id, since the table ids are not keys of Own. An id found nowhere
    // gives an empty string, not an error.
    auto it = own.find(id);
    return it == own.end() ? std::string() : std::string(it->second);
}

std::string ControlLabel(int ctrlId) {
    // These are dialog control ids, a separate set of numbers from the text ids above. The loader
    // is not asked, so the captions stay the same in every display language; another id gives an
    // empty string.
    switch (ctrlId) {
    case 1001: return "Close at once";
    case 1002: return "Switch the alert off";
    case 1026: return "Second condition";
    case 1028: return "Save as defaults";
    case 1032: return "Open a log window";
    case 2165: return "Switch off after it fires";
    default: return {};
    }
}

} // namespace tvl::alerts

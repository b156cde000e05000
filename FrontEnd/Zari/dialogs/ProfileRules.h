// The trader profile's rules without widgets: the country and state lists, which state control a
// country uses, the checks of OK in their order, and the station maintenance request it sends.
#pragma once
#include <string>
#include <vector>

class CStationMaintRqstMsg;

namespace tvl::dialogs {

struct TraderProfile {
    std::string Name, Email, City, State, Country;
};

// "United States" first, then the other names alphabetically, spelled as stored and sent.
const std::vector<std::string>& ProfileCountries();
// The 51 state codes in the order of their full names.
const std::vector<std::string>& ProfileStateCodes();
// Whether the country picks its state from the code list (else free text).
inline bool UsesStateCodes(const std::string& country) { return country == "United States"; }

struct ProfileProblem {
    std::string text; // empty: the profile is complete
    int ctrlId = 0;   // the control the focus goes to; 0 the visible state control
};

// Trims name, e-mail, city, country and state, cuts the state to 50 characters, then checks name,
// e-mail, country, city and state in that order.
ProfileProblem CheckProfile(TraderProfile& p);

// The request OK sends: Action 'C', version 556, the station, bit 0 of the update fields, the five
// values and the sender's identity.
void FillProfileRequest(CStationMaintRqstMsg& rq, const TraderProfile& p, const std::string& station,
                        const std::string& pid, const std::string& host, const std::string& ip);

} // namespace tvl::dialogs

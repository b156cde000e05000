// The profile's rules: its fixed lists, the checks of OK and the request it sends.
#include "FrontEnd/Zari/dialogs/ProfileRules.h"

#include "msg/station/StationMaintMsgs.h"

namespace tvl::dialogs {

namespace {
// Holds the data and rules behind the profile form: the country and state lists, the checks made
// on OK and the message that carries the result. CheckProfile cleans the profile it is given with
// Trim and FirstChars and reports the first problem found. FillProfileRequest then copies a
// profile into the request without checking it, so it should get one that CheckProfile has
// accepted. Nothing here changes shared state; the two lists are constant once built.
std::string Trim(const std::string& s)
{
    const char* ws = " \t\r\n\f\v";
    const auto b = s.find_first_not_of(ws);
    // Text made only of blanks becomes empty, so the emptiness checks in CheckProfile catch it.
    if (b == std::string::npos)
        return {};
    // For "  NY " the first kept position is 2 and the last is 3, giving a length of 3 - 2 + 1 =
    // 2.
    return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// The first n characters of UTF-8 text (never a broken character).
std::string FirstChars(const std::string& s, std::size_t n)
{
    // Here i counts bytes and chars counts characters, which differ as soon as the text is not
    // plain ASCII.
    std::size_t i = 0, chars = 0;
    while (i < s.size() && chars < n) {
        ++i;
        // UTF-8 continuation bytes have the top bits 10, so they are taken along with the byte
        // that leads them. With n = 1, "Åb" yields both bytes of "Å" and stops before "b".
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
            ++i;
        ++chars;
    }
    // Text with fewer than n characters comes back whole, because i then stops at the end.
    return s.substr(0, i);
}
} // namespace

const std::vector<std::string>& ProfileCountries()
{
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference. The spelling matters: the form finds a stored country by exact match, and
    // UsesStateCodes compares with "United States", so a renamed entry would no longer be found
    // for profiles stored under the old name.
    static const std::vector<std::string> kList = {
        "United States",
        "Afghanistan",
        "Åland Islands",
        "Albania",
        "Algeria",
        "American Samoa",
        "Andorra",
        "Angola",
        "Anguilla",
        "Antarctica",
        "Antigua and Barbuda",
        "Argentina",
        "Armenia",
        "Aruba",
        "Australia",
        "Austria",
        "Azerbaijan",
        "Bahamas",
        "Bahrain",
        "Bangladesh",
        "Barbados",
        "Belarus",
        "Belgium",
        "Belize",
        "Benin",
        "Bermuda",
        "Bhutan",
        "Bolivia",
        "Bosnia and Herzegovina",
        "Botswana",
        "Bouvet Island",
        "Brazil",
        "British Indian Ocean Territory",
        "Brunei Darussalam",
        "Bulgaria",
        "Burkina Faso",
        "Burundi",
        "Cambodia",
        "Cameroon",
        "Canada",
        "Cape Verde",
        "Cayman Islands",
        "Central African Republic",
        "Chad",
        "Chile",
        "China",
        "Christmas Island",
        "Cocos (Keeling) Islands",
        "Colombia",
        "Comoros",
        "Congo",
        "Congo, The Democratic Republic of The",
        "Cook Islands",
        "Costa Rica",
        "Cote D'ivoire",
        "Croatia",
        "Cuba",
        "Cyprus",
        "Czech Republic",
        "Denmark",
        "Djibouti",
        "Dominica",
        "Dominican Republic",
        "Ecuador",
        "Egypt",
        "El Salvador",
        "Equatorial Guinea",
        "Eritrea",
        "Estonia",
        "Ethiopia",
        "Falkland Islands (Malvinas)",
        "Faroe Islands",
        "Fiji",
        "Finland",
        "France",
        "French Guiana",
        "French Polynesia",
        "French Southern Territories",
        "Gabon",
        "Gambia",
        "Georgia",
        "Germany",
        "Ghana",
        "Gibraltar",
        "Greece",
        "Greenland",
        "Grenada",
        "Guadeloupe",
        "Guam",
        "Guatemala",
        "Guernsey",
        "Guinea",
        "Guinea-bissau",
        "Guyana",
        "Haiti",
        "Heard Island and Mcdonald Islands",
        "Holy See (Vatican City State)",
        "Honduras",
        "Hong Kong",
        "Hungary",
        "Iceland",
        "India",
        "Indonesia",
        "Iran, Islamic Republic of",
        "Iraq",
        "Ireland",
        "Isle of Man",
        "Israel",
        "Italy",
        "Jamaica",
        "Japan",
        "Jersey",
        "Jordan",
        "Kazakhstan",
        "Kenya",
        "Kiribati",
        "Korea, Democratic People's Republic of",
        "Korea, Republic of",
        "Kuwait",
        "Kyrgyzstan",
        "Lao People's Democratic Republic",
        "Latvia",
        "Lebanon",
        "Lesotho",
        "Liberia",
        "Libyan Arab Jamahiriya",
        "Liechtenstein",
        "Lithuania",
        "Luxembourg",
        "Macao",
        "Macedonia, The Former Yugoslav Republic of",
        "Madagascar",
        "Malawi",
        "Malaysia",
        "Maldives",
        "Mali",
        "Malta",
        "Marshall Islands",
        "Martinique",
        "Mauritania",
        "Mauritius",
        "Mayotte",
        "Mexico",
        "Micronesia, Federated States of",
        "Moldova, Republic of",
        "Monaco",
        "Mongolia",
        "Montenegro",
        "Montserrat",
        "Morocco",
        "Mozambique",
        "Myanmar",
        "Namibia",
        "Nauru",
        "Nepal",
        "Netherlands",
        "Netherlands Antilles",
        "New Caledonia",
        "New Zealand",
        "Nicaragua",
        "Niger",
        "Nigeria",
        "Niue",
        "Norfolk Island",
        "Northern Mariana Islands",
        "Norway",
        "Oman",
        "Pakistan",
        "Palau",
        "Palestinian Territory, Occupied",
        "Panama",
        "Papua New Guinea",
        "Paraguay",
        "Peru",
        "Philippines",
        "Pitcairn",
        "Poland",
        "Portugal",
        "Puerto Rico",
        "Qatar",
        "Reunion",
        "Romania",
        "Russian Federation",
        "Rwanda",
        "Saint Helena",
        "Saint Kitts and Nevis",
        "Saint Lucia",
        "Saint Pierre and Miquelon",
        "Saint Vincent and The Grenadines",
        "Samoa",
        "San Marino",
        "Sao Tome and Principe",
        "Saudi Arabia",
        "Senegal",
        "Serbia",
        "Seychelles",
        "Sierra Leone",
        "Singapore",
        "Slovakia",
        "Slovenia",
        "Solomon Islands",
        "Somalia",
        "South Africa",
        "South Georgia and The South Sandwich Islands",
        "Spain",
        "Sri Lanka",
        "Sudan",
        "Suriname",
        "Svalbard and Jan Mayen",
        "Swaziland",
        "Sweden",
        "Switzerland",
        "Syrian Arab Republic",
        "Taiwan",
        "Tajikistan",
        "Tanzania, United Republic of",
        "Thailand",
        "Timor-leste",
        "Togo",
        "Tokelau",
        "Tonga",
        "Trinidad and Tobago",
        "Tunisia",
        "Turkey",
        "Turkmenistan",
        "Turks and Caicos Islands",
        "Tuvalu",
        "Uganda",
        "Ukraine",
        "United Arab Emirates",
        "United Kingdom",
        "Uruguay",
        "Uzbekistan",
        "Vanuatu",
        "Venezuela",
        "Viet Nam",
        "Virgin Islands, British",
        "Virgin Islands, U.S.",
        "Wallis and Futuna",
        "Western Sahara",
        "Yemen",
        "Zambia",
        "Zimbabwe",
    };
    return kList;
}

const std::vector<std::string>& ProfileStateCodes()
{
    // The codes follow the full names, which is why AK comes after AL and DC after DE. The form
    // looks a stored state up by exact, case-sensitive match, so "ny" would select nothing.
    static const std::vector<std::string> kList = {"AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "DC", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS", "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY", "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV", "WI", "WY"};
    return kList;
}

// Changes the caller's profile even when it reports a problem. Each return ends the checks, so the
// user sees one message at a time. The numbers are the ids of the form's controls, which have to
// stay in step with those CProfileDlg assigns.
ProfileProblem CheckProfile(TraderProfile& p)
{
    p.Name = Trim(p.Name);
    p.Email = Trim(p.Email);
    p.City = Trim(p.City);
    p.Country = Trim(p.Country);
    if (p.Name.empty())
        return {"Please enter your name.", 1670};
    if (p.Email.empty())
        return {"Please enter your e-mail address.", 1004};
    if (p.Country.empty())
        return {"Please select your country.", 1007};
    if (p.City.empty())
        return {"Please enter your city.", 1005};
    // Trimming comes before cutting, so leading blanks do not use up any of the 50 characters.
    // This step is reached only after the other four checks pass; until then the state is left as
    // entered.
    p.State = FirstChars(Trim(p.State), 50);
    if (p.State.empty())
        return {"Please enter your state.", 0};
    // The empty text of a default ProfileProblem is what tells the caller that the profile is
    // complete.
    return {};
}

void FillProfileRequest(CStationMaintRqstMsg& rq, const TraderProfile& p, const std::string& station,
                        const std::string& pid, const std::string& host, const std::string& ip)
{
    rq.Action = 'C';
    rq.MsgVersion = 556;
    rq.Station = station;
    // The bit is added with an or, so update bits already set in the request survive.
    rq.UpdateFields |= 1;
    rq.Name = p.Name;
    rq.Email = p.Email;
    rq.City = p.City;
    rq.State = p.State;
    rq.Country = p.Country;
    // The sender's process, host and address are passed in by the caller, and this function copies
    // them unchanged.
    rq.OriginPid = pid;
    rq.OriginHostName = host;
    rq.OriginIp = ip;
}

} // namespace tvl::dialogs

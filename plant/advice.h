// Advice checks: short HTML lines that tell the user where a calculated
// design breaks a rule of the worksheet, where a permitted value is kept and
// what could be changed.
//
// The checks are grouped under topic keys, run in this fixed order by "*":
//   "RZ" "VE" "ZB" "T1" "T2" "NV" "PV" "TTS" "SF" "PH" "TE" "ANB" "HNB" "QSR" "OV"
// Each line is one message text wrapped in a coloured font element (red:
// problem, blue: notice, green: limit kept, grey: suggested remedy) and ends
// in "<br></font>". Lines are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plant/plantdata.h"

namespace sedrano {

// The link keys: the anchor targets of advice lines ("<A HREF="VBB">"), each
// naming one input of the wizard, compared exactly (case counts). kLinkKeys
// holds their texts in the order of TLinkKey.
enum class TLinkKey { TSZN, QZN, VBB, VDV };
inline constexpr std::string_view kLinkKeys[] = {"TSZN", "QZN", "VBB", "VDV"};
static_assert(std::size(kLinkKeys) == static_cast<std::size_t>(TLinkKey::VDV) + 1);
inline std::optional<TLinkKey> LinkKeyOf(std::string_view text) {
    for (std::size_t i = 0; i < std::size(kLinkKeys); ++i)
        if (text == kLinkKeys[i]) return static_cast<TLinkKey>(i);
    return std::nullopt;
}
inline bool IsLinkKey(std::string_view text) {
    return LinkKeyOf(text).has_value();
}

// The four line wrappers: opening tag, the text unchanged, "<br></font>".
std::string FontRed(std::string_view text);    // <font color="#FF0000">
std::string FontBlue(std::string_view text);   // <font color="#0000FF">
std::string FontGreen(std::string_view text);  // <font color="#008000">
std::string FontGray(std::string_view text);   // <font color="#808080">

// Appends the advice lines of one topic key for the given load case (0..3) to
// `lines`; never clears the list and never reports a failure.
//
// The key is upper-cased (ASCII letters only) and compared whole, without
// trimming: "*" runs every topic in the order above, any other text that is
// not a key (an empty key, a key with blanks around it) yields nothing.
// The record is the routine's own copy; the caller's record is not touched.
// The checks that examine the given load case yield nothing for an index
// above 3; the others run as for any index.
void CheckTopic(std::string_view topic, TPlantData plant, uint8_t loadCase,
                std::vector<std::string>& lines);

}  // namespace sedrano

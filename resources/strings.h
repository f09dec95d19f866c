// The program's string table: every text a user reads, looked up by its
// number. The texts are English and UTF-8; some are small pieces of HTML for
// the HTML labels (subscripts, superscripts, line breaks).
#pragma once

#include <string>
#include <vector>

namespace sedrano {

// The text of string `id`; the empty text for a number the table does not hold.
const std::string& LoadStr(int id);

// True when the table holds string `id`.
bool HasStr(int id);

// Every entry of the table: its number, in the order the table lists them.
std::vector<int> StrIds();

}  // namespace sedrano

// Cookie lists: texts of name=value items separated by "; " (input lists may use ";" with or
// without spaces). An item whose last eight characters are "=deleted" stands for an expired cookie.
#pragma once
#include <string>
#include <vector>

namespace online {

// Merges `newList` over `old`: the items of the new list come first, followed by the old items
// whose names the new list does not hold; expired items are left out, duplicates collapse.
// Spaces are removed from both lists (written back). On return `old` holds the merged list,
// which is also returned.
std::string MergeCookies(std::string& old, std::string& newList);

// The item's name: the text before its first "=", spaces removed at both ends.
std::string CookieName(const std::string& item);

// True when an item of the array has exactly that name.
bool HasCookieName(const std::vector<std::string>& items, const std::string& name);

// The separated items of the text, each distinct item once in the order of first appearance.
std::string RemoveDuplicateItems(const std::string& text, const std::string& separator);

// 1-based index of the first item equal to the text, -1 when none.
int FindTextItem(const std::vector<std::string>& items, const std::string& text);

// One cookie of a list: "name=value", or the value alone with `valueOnly`; "" when absent or
// empty. `list` is normalised in place: spaces removed at both ends, a closing ";" added.
std::string CookieValue(std::string& list, const std::string& name, bool valueOnly = false);

}  // namespace online

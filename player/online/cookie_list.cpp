/*
 * Merges and queries cookies held as plain text lists. A merge cleans both texts, splits them into
 * items, compares these by name and joins the survivors before a last pass for duplicates. The
 * lookup of one value searches the text itself without splitting it. No state is kept between
 * calls, but both operations rewrite the strings passed to them.
 */
#include "online/cookie_list.h"

#include "common/text_between.h"
#include "text_search.h"

namespace online {

using namespace detail;

static const char kDeletedSuffix[] = "=deleted";

std::string CookieName(const std::string& item) {
  // Without a "=", find gives npos and substr takes the whole item, so a bare word is its own
  // name.
  return TrimSpaces(item.substr(0, item.find('=')));
}

bool HasCookieName(const std::vector<std::string>& items, const std::string& name) {
  for (const std::string& item : items)
    if (CookieName(item) == name) return true;
  return false;
}

int FindTextItem(const std::vector<std::string>& items, const std::string& text) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == text) return int(i) + 1;
  return -1;
}

std::string RemoveDuplicateItems(const std::string& text, const std::string& separator) {
  std::vector<std::string> taken;
  std::string out;
  for (const std::string& item : SplitText(text, separator)) {
    if (FindTextItem(taken, item) != -1) continue;
    taken.push_back(item);
    out += item;
    out += separator;
  }
  out.resize(out.size() - separator.size());
  return out;
}

// The items of a list without spaces; blank items (from ";;" or a closing ";") are dropped.
static std::vector<std::string> CookieItems(const std::string& list) {
  std::vector<std::string> items;
  for (std::string& item : SplitText(list, ";"))
    if (!item.empty()) items.push_back(std::move(item));
  return items;
}

std::string MergeCookies(std::string& old, std::string& newList) {
  old = RemoveSpaces(old);
  newList = RemoveSpaces(newList);
  std::vector<std::string> merged = CookieItems(newList);
  // Expired items must stay in until the join below, to block old cookies of the same name: old
  // "a=1;b=2" with new "a=deleted" leaves "b=2".
  for (const std::string& item : CookieItems(old))
    if (!HasCookieName(merged, CookieName(item))) merged.push_back(item);
  std::string joined;
  for (const std::string& item : merged) {
    if (EndsWith(item, kDeletedSuffix)) continue;
    if (!joined.empty()) joined += "; ";
    joined += item;
  }
  // The duplicate pass cuts a closing separator off its result, so it needs at least one item.
  old = joined.empty() ? joined : RemoveDuplicateItems(joined, "; ");
  return old;
}

std::string CookieValue(std::string& list, const std::string& name, bool valueOnly) {
  list = TrimSpaces(list);
  if (!EndsWith(list, ";")) list += ';';
  // The name counts only at the start of an item, so that asking for "a" does not find the
  // "a=" inside "ba=1".
  const std::string key = name + "=";
  std::string value;
  size_t from = 0;
  for (;;) {
    size_t at = FindInText(list, key, from, false);
    if (at == std::string::npos) break;
    // In "ba=1; a=2;" the key "a=" is first hit at 1, after "b", and rejected; the next hit, at 6,
    // has ";" before its space and counts. A hit at 0 has nothing before it, and at - 1 would
    // wrap.
    size_t before = at == 0 ? std::string::npos : list.find_last_not_of(' ', at - 1);
    if (before == std::string::npos || list[before] == ';') {
      value = common::TextBetween(list, key, ";", int(at) + 1);
      break;
    }
    from = at + 1;
  }
  if (valueOnly || value.empty()) return value;
  return name + "=" + value;
}

}  // namespace online

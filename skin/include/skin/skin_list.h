// The skin's lists: ordered, addressed from 1 like the window table, owned by their record.
#pragma once
#include <vector>

namespace skin {

template <class T>
class SkinList {
 public:
  // The number of entries.
  int Count() const { return static_cast<int>(Items.size()); }
  // Entry `index` (1 ... Count()); no range check: callers test with Has() first.
  T& At(int index) { return Items[static_cast<size_t>(index - 1)]; }
  const T& At(int index) const { return Items[static_cast<size_t>(index - 1)]; }
  bool Has(int index) const { return index >= 1 && index <= Count(); }
  // Appends an entry and returns its index. References to entries do not survive an append:
  // keep indices, not references, across one.
  int Append(T entry = T()) {
    Items.push_back(std::move(entry));
    return Count();
  }
  // Inserts at the front: the new entry becomes 1, the others move up by one.
  void Prepend(T entry) { Items.insert(Items.begin(), std::move(entry)); }
  void Clear() { Items.clear(); }
  // Empties the list down to one blank entry.
  void ResetToOneBlank() {
    Items.clear();
    Items.emplace_back();
  }

  typename std::vector<T>::iterator begin() { return Items.begin(); }
  typename std::vector<T>::iterator end() { return Items.end(); }
  typename std::vector<T>::const_iterator begin() const { return Items.begin(); }
  typename std::vector<T>::const_iterator end() const { return Items.end(); }

  std::vector<T> Items;
};

}  // namespace skin

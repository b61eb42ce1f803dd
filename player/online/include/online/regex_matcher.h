// Regular-expression matching through the system's "VBScript.RegExp" object.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct IDispatch;

namespace online {

// One matcher runs a pattern over a code page 936 text and keeps the match collection; matches
// and their sub-matches are read by 1-based number. COM is initialised for the creating thread,
// on which the object must be used and destroyed.
class RegexMatcher {
 public:
  RegexMatcher();
  ~RegexMatcher();
  RegexMatcher(const RegexMatcher&) = delete;
  RegexMatcher& operator=(const RegexMatcher&) = delete;

  // A second matcher sharing the regular-expression object and the match collection, with its
  // own copy of the searched text.
  std::unique_ptr<RegexMatcher> Copy() const;

  // Runs the pattern over the text with a new regular-expression object. With `quoteMacro`,
  // every "#引号" of the pattern stands for a double quote. True when a match collection came
  // back (an empty one too); false for a pattern the object rejects.
  bool Execute(const std::string& pattern, const std::string& text, bool caseSensitive = false,
               bool multiline = true, bool global = true, bool quoteMacro = false);

  // The object's pattern; "" before the first Execute.
  std::string GetPattern() const;

  // The searched text with the pattern's matches replaced ("$1" and the like as the object knows them).
  std::string Replace(const std::string& replacement) const;

  int MatchCount() const;

  // Match i, or "" beyond the collection. With `position`, its 0-based byte offset in the searched
  // text (-1 when there is no such match).
  std::string Match(int i, int64_t* position = nullptr) const;

  // Sub-match j of match i; "" beyond the matches or their sub-matches and for a group that took
  // part in no match. The position is that of the first occurrence of the value in the text at or
  // after the start of match i.
  std::string SubMatch(int i, int j, int64_t* position = nullptr) const;

  // The number of sub-matches of match 1 (0 without matches).
  int SubMatchCount() const;

 private:
  void Release();
  IDispatch* MatchItem(int i) const;
  int64_t MatchBytePosition(IDispatch* match, const std::string& value) const;

  IDispatch* regex_ = nullptr;
  IDispatch* matches_ = nullptr;
  std::string text_;
  std::wstring wideText_;  // the searched text as given to the object
  bool comInitialized_ = false;
};

}  // namespace online

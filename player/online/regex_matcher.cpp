/*
 * Runs regular expressions through the VBScript.RegExp COM object, calling its members by name,
 * and converts between code page 936 bytes and the UTF-16 text the object works on. Execute comes
 * first: it creates the object, sets its options and keeps the match collection together with both
 * forms of the searched text. The matches, submatches and replacements are then read from that
 * kept state. Callers count matches and submatches from 1, and positions are byte offsets into the
 * original text, or -1 when there is none.
 */
#include "online/regex_matcher.h"

#include <windows.h>
#include <oleauto.h>

#include "common/text_between.h"
#include "online/text_encoding.h"
#include "text_search.h"

namespace online {

static const UINT kGbk = 936;

namespace {

// Late-bound calls on an IDispatch object.
DISPID DispatchId(IDispatch* object, const wchar_t* name) {
  DISPID id = DISPID_UNKNOWN;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  // Call turns DISPID_UNKNOWN into an error code, so a name the object lacks ends there and is
  // never invoked.
  if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id))) return DISPID_UNKNOWN;
  return id;
}

// args in natural order; result may be null.
HRESULT Call(IDispatch* object, const wchar_t* name, WORD kind, VARIANT* args, UINT count, VARIANT* result) {
  if (!object) return E_POINTER;
  // No name selects the object's default member, which is how a collection's items are fetched.
  DISPID id = name ? DispatchId(object, name) : DISPID_VALUE;
  if (id == DISPID_UNKNOWN) return DISP_E_UNKNOWNNAME;
  // Invoke expects the arguments last first: (text, replacement) is passed as (replacement, text).
  // There is room for four, so `count` must not exceed 4. The copies are shallow and are not
  // cleared here; the caller still owns any string in them.
  VARIANT reversed[4];
  for (UINT i = 0; i < count; ++i) reversed[i] = args[count - 1 - i];
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS params = {reversed, nullptr, count, 0};
  // A property write must name its value DISPID_PROPERTYPUT, otherwise Invoke does not accept it
  // as the new value.
  if (kind == DISPATCH_PROPERTYPUT) {
    params.rgdispidNamedArgs = &putId;
    params.cNamedArgs = 1;
  }
  // The result is initialised without being cleared, so it must not already own a string or an
  // object, which would leak.
  if (result) VariantInit(result);
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, kind, &params, result, nullptr, nullptr);
}

HRESULT PutBool(IDispatch* object, const wchar_t* name, bool value) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_BOOL;
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return Call(object, name, DISPATCH_PROPERTYPUT, &v, 1, nullptr);
}

// Owns a BSTR argument.
struct BstrArg {
  VARIANT v;
  explicit BstrArg(const std::wstring& text) {
    VariantInit(&v);
    v.vt = VT_BSTR;
    // Passing the length keeps zero characters inside the text, where a terminated copy would stop
    // at the first one.
    v.bstrVal = SysAllocStringLen(text.data(), UINT(text.size()));
  }
  ~BstrArg() { VariantClear(&v); }
};

// Owns a value filled in by Call and clears it at the end of the scope. Text and Number convert
// the value in place, so a Result is meant to be read in one form only.
struct Result {
  VARIANT v;
  Result() { VariantInit(&v); }
  ~Result() { VariantClear(&v); }
  std::string Text() {
    if (v.vt == VT_EMPTY || v.vt == VT_NULL) return std::string();
    if (v.vt != VT_BSTR && FAILED(VariantChangeType(&v, &v, 0, VT_BSTR))) return std::string();
    if (!v.bstrVal) return std::string();
    return WideToText(std::wstring(v.bstrVal, SysStringLen(v.bstrVal)), kGbk);
  }
  long Number() {
    if (FAILED(VariantChangeType(&v, &v, 0, VT_I4))) return 0;
    return v.lVal;
  }
  // Takes the object out of the result (one reference for the caller).
  IDispatch* Object() {
    if (v.vt != VT_DISPATCH || !v.pdispVal) return nullptr;
    IDispatch* object = v.pdispVal;
    // The destructor gives up the Result's own reference, so the caller needs this extra one and
    // must release it.
    object->AddRef();
    return object;
  }
};

VARIANT IndexArg(long index) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = index;
  return v;
}

// Item(index) of a collection (its default member).
IDispatch* CollectionItem(IDispatch* collection, long index) {
  VARIANT arg = IndexArg(index);
  Result item;
  if (FAILED(Call(collection, nullptr, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &arg, 1, &item.v))) return nullptr;
  return item.Object();
}

long CountOf(IDispatch* collection) {
  Result count;
  // A failed read counts as 0, so callers treat such a collection as empty.
  if (FAILED(Call(collection, L"Count", DISPATCH_PROPERTYGET, nullptr, 0, &count.v))) return 0;
  return count.Number();
}

}  // namespace

// Only a successful CoInitialize, including one that finds COM already initialised, may be paired
// with CoUninitialize. The pairing is per thread, so the matcher must be destroyed on the thread
// that made it.
RegexMatcher::RegexMatcher() { comInitialized_ = SUCCEEDED(CoInitialize(nullptr)); }

RegexMatcher::~RegexMatcher() {
  // The COM objects have to go before CoUninitialize, which may unload the library that implements
  // them.
  Release();
  text_.clear();
  if (comInitialized_) CoUninitialize();
}

// The copy shares the COM objects and holds its own references, so either matcher can be destroyed
// first. Running Execute on one replaces only that one's pointers.
std::unique_ptr<RegexMatcher> RegexMatcher::Copy() const {
  std::unique_ptr<RegexMatcher> copy(new RegexMatcher());
  copy->regex_ = regex_;
  copy->matches_ = matches_;
  if (regex_) regex_->AddRef();
  if (matches_) matches_->AddRef();
  copy->text_ = text_;
  copy->wideText_ = wideText_;
  return copy;
}

void RegexMatcher::Release() {
  if (matches_) matches_->Release();
  if (regex_) regex_->Release();
  matches_ = nullptr;
  regex_ = nullptr;
}

// True means that the expression ran, not that it matched: an empty collection also gives true, so
// MatchCount tells whether anything was found. Earlier matches are dropped first, so none are left
// over after a failure.
bool RegexMatcher::Execute(const std::string& pattern, const std::string& text, bool caseSensitive, bool multiline,
                           bool global, bool quoteMacro) {
  Release();
  CLSID clsid;
  if (FAILED(CLSIDFromProgID(L"VBScript.RegExp", &clsid))) return false;
  if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, (void**)&regex_))) {
    regex_ = nullptr;
    return false;
  }
  PutBool(regex_, L"IgnoreCase", !caseSensitive);
  PutBool(regex_, L"Multiline", multiline);
  PutBool(regex_, L"Singleline", true);  // not a property of this object: the write fails harmlessly
  PutBool(regex_, L"Global", global);
  BstrArg patternArg(TextToWide(quoteMacro ? detail::ExpandQuoteMacro(pattern) : pattern, kGbk));
  Call(regex_, L"Pattern", DISPATCH_PROPERTYPUT, &patternArg.v, 1, nullptr);

  // Both forms are kept because the object counts UTF-16 units while callers want byte offsets;
  // MatchBytePosition needs the two side by side.
  text_ = text;
  wideText_ = TextToWide(text, kGbk);
  BstrArg textArg(wideText_);
  Result matches;
  if (FAILED(Call(regex_, L"Execute", DISPATCH_METHOD, &textArg.v, 1, &matches.v))) return false;
  matches_ = matches.Object();
  return matches_ != nullptr;
}

std::string RegexMatcher::GetPattern() const {
  if (!regex_) return std::string();
  Result pattern;
  if (FAILED(Call(regex_, L"Pattern", DISPATCH_PROPERTYGET, nullptr, 0, &pattern.v))) return std::string();
  return pattern.Text();
}

std::string RegexMatcher::Replace(const std::string& replacement) const {
  if (!regex_) return std::string();
  VARIANT args[2];
  BstrArg text(wideText_), with(TextToWide(replacement, kGbk));
  // These are borrowed views of strings owned by `text` and `with`. Clearing them here would free
  // the strings twice.
  args[0] = text.v;
  args[1] = with.v;
  Result replaced;
  if (FAILED(Call(regex_, L"Replace", DISPATCH_METHOD, args, 2, &replaced.v))) return std::string();
  return replaced.Text();
}

int RegexMatcher::MatchCount() const { return matches_ ? int(CountOf(matches_)) : 0; }

// Turns the 1-based number into the collection's 0-based index. The caller must release the
// returned object.
IDispatch* RegexMatcher::MatchItem(int i) const {
  if (!matches_ || i < 1 || i > MatchCount()) return nullptr;
  return CollectionItem(matches_, i - 1);
}

// "FirstIndex" counts UTF-16 units of the text; the byte offset is the length of that prefix in
// code page 936.
int64_t RegexMatcher::MatchBytePosition(IDispatch* match, const std::string& value) const {
  Result first;
  if (FAILED(Call(match, L"FirstIndex", DISPATCH_PROPERTYGET, nullptr, 0, &first.v))) return -1;
  long units = first.Number();
  if (units < 0 || size_t(units) > wideText_.size()) return -1;
  // Example: for a two-byte Chinese character followed by "a", the match "a" has FirstIndex 1;
  // that prefix of one unit is 2 bytes long, so the offset is 2.
  size_t bytes = WideToText(wideText_.substr(0, size_t(units)), kGbk).size();
  if (text_.compare(bytes, value.size(), value) == 0) return int64_t(bytes);
  // When the value is not at the computed offset, it is searched for from the unit count on. That
  // is a low enough start, since a character takes at least one byte.
  size_t found = detail::FindInText(text_, value, size_t(units), true);
  return found == std::string::npos ? -1 : int64_t(found);
}

std::string RegexMatcher::Match(int i, int64_t* position) const {
  if (position) *position = -1;
  IDispatch* match = MatchItem(i);
  if (!match) return std::string();
  Result value;
  std::string text;
  if (SUCCEEDED(Call(match, L"Value", DISPATCH_PROPERTYGET, nullptr, 0, &value.v))) text = value.Text();
  if (position) *position = MatchBytePosition(match, text);
  match->Release();
  return text;
}

std::string RegexMatcher::SubMatch(int i, int j, int64_t* position) const {
  if (position) *position = -1;
  IDispatch* match = MatchItem(i);
  if (!match) return std::string();
  std::string text;
  Result subMatches;
  IDispatch* list = nullptr;
  if (SUCCEEDED(Call(match, L"SubMatches", DISPATCH_PROPERTYGET, nullptr, 0, &subMatches.v)))
    list = subMatches.Object();
  if (list && j >= 1 && j <= CountOf(list)) {
    VARIANT arg = IndexArg(j - 1);
    Result item;
    if (SUCCEEDED(Call(list, nullptr, DISPATCH_METHOD | DISPATCH_PROPERTYGET, &arg, 1, &item.v))) {
      text = item.Text();
      if (position) {
        Result whole;
        std::string matchText;
        if (SUCCEEDED(Call(match, L"Value", DISPATCH_PROPERTYGET, nullptr, 0, &whole.v))) matchText = whole.Text();
        int64_t start = MatchBytePosition(match, matchText);
        if (start >= 0) {
          // FindInText finds nothing for an empty text, so an empty submatch is given the start of
          // the whole match.
          size_t found = text.empty() ? size_t(start) : detail::FindInText(text_, text, size_t(start), true);
          *position = found == std::string::npos ? -1 : int64_t(found);
        }
      }
    }
  }
  if (list) list->Release();
  match->Release();
  return text;
}

int RegexMatcher::SubMatchCount() const {
  // The number of groups is set by the pattern, so the first match is enough to learn it. Without
  // a match the count is 0.
  IDispatch* match = MatchItem(1);
  if (!match) return 0;
  int count = 0;
  Result subMatches;
  if (SUCCEEDED(Call(match, L"SubMatches", DISPATCH_PROPERTYGET, nullptr, 0, &subMatches.v))) {
    IDispatch* list = subMatches.Object();
    if (list) {
      count = int(CountOf(list));
      list->Release();
    }
  }
  match->Release();
  return count;
}

}  // namespace online

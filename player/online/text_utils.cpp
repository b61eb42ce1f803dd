/*
 * Replaces texts in code page 936 strings, picks out single lines and drains the calling thread's
 * message queue. ReplaceTexts hands each pair the result of the pair before it, so the order of
 * the pairs matters. Nothing is kept between calls.
 */
#include "online/text_utils.h"

#include <windows.h>

#include "text_search.h"

namespace online {

using namespace detail;

static std::string ReplaceOne(const std::string& text, const TextReplacement& pair, std::optional<int> count,
                              int start, bool caseSensitive) {
  if (pair.find.empty()) return text;
  std::string out;
  size_t begin = 0;
  // A 1-based byte position: 3 starts the search at offset 2, and the text before it is still
  // copied because `begin` stays 0.
  size_t from = start > 1 ? size_t(start - 1) : 0;
  // Without a count this is -1, which never reaches 0, so every match is replaced.
  int left = count ? *count : -1;
  while (left != 0) {
    size_t at = FindInText(text, pair.find, from, caseSensitive);
    if (at == std::string::npos) break;
    out.append(text, begin, at - begin);
    out += pair.replacement;
    // Continuing behind the match in the source text keeps a replacement from being searched
    // again: "a" to "aa" ends.
    begin = from = at + pair.find.size();
    if (left > 0) --left;
  }
  out.append(text, begin, std::string::npos);
  return out;
}

std::string ReplaceTexts(const std::string& text, const std::vector<TextReplacement>& pairs,
                         std::optional<int> count, int start, bool caseSensitive) {
  std::string result = text;
  for (const TextReplacement& pair : pairs) result = ReplaceOne(result, pair, count, start, caseSensitive);
  return result;
}

std::string NthLine(const std::string& text, int n) {
  std::vector<std::string> lines = SplitText(text, "\r\n");
  if (n < 1 || size_t(n) > lines.size()) return std::string();
  return lines[size_t(n) - 1];
}

void PumpPendingMessages() {
  if (!GetInputState()) return;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // The quit request belongs to the thread's own message loop.
      PostQuitMessage(int(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace online

// SearchWindow: the magnet search on a worker thread of its own, the result list, choosing a
// result and copying its link.
#include <atomic>

#include "fw/clipboard.h"
#include "fw/list_view.h"
#include "fw/threads.h"
#include "fw/waits.h"
#include "fw/window.h"
#include "handlers.h"
#include "online/http_request.h"
#include "online/regex_matcher.h"
#include "online/text_encoding.h"
#include "online/text_utils.h"
#include "online_handlers.h"
#include "online_settings.h"
#include "search_site.h"
#include "skin/skin_message_box.h"
#include "windows/window_ids.h"

namespace player {

namespace {

// One search at a time: a second worker would fill the same list.
std::atomic<bool> g_searchRunning{false};

// Counted from 0 in the row that ListResultPages adds: number, title, link. Reordering those cells
// means changing this value too.
constexpr int kMagnetColumn = 2;

void ShowSearchMessage(const std::string& text, UINT style, const char* caption) {
  skin::ShowSkinMessageBox(fw::WindowHandle(kMessageOwnerWindow), text, style, caption);
}

// A page of the site as code page 936 text; GET without a body, or POST with an empty one.
std::string FetchPage(const std::string& url, bool post) {
  online::HttpRequestParams request;
  request.Url = url;
  if (post) request.Method = 1;
  // The conversion has to come before any parsing, because the markers and the row pattern are
  // matched against code page 936 text.
  return online::Utf8ToGbk(online::HttpRequest(request));
}

std::string Keyword() { return fw::GetText(kSearchWindow, kSearchKeywordBox); }

// Empties the result list and fills it with the rows of the result pages the page box asks for.
void ListResultPages(online::RegexMatcher& matcher, const std::string& base) {
  // SearchMagnets gets here only after ruling out the no-result page, so a search without hits
  // leaves the former rows in place.
  fw::DeleteAllRows(kSearchWindow, kSearchResultList);
  // A box without a leading number gives 0: no result page is requested and the list stays empty.
  const int pages = online::PageCount(fw::GetText(kSearchWindow, kSearchPageCountBox));
  for (int page = 1; page <= pages; ++page) {
    const std::string text = FetchPage(online::SearchPageUrl(base, Keyword(), page), true);
    for (const online::SearchResultRow& row : online::ReadResultRows(matcher, text)) {
      online::PumpPendingMessages();
      // The row count before the insertion is the new row's number, so numbering starts at 0 and
      // runs on across pages.
      const int index = fw::RowCount(kSearchWindow, kSearchResultList);
      fw::AddRow(kSearchWindow, kSearchResultList,
                 {std::to_string(index), row.Title, row.MagnetLink, "左键开始播放", "右键复制链接"});
    }
  }
}

}  // namespace

void OnSearchButton(const fw::Event&) {
  if (g_searchRunning) return;
  fw::SetProperty(kSearchWindow, kSearchResultList, fw::prop::Disabled, 1);
  const std::string keyword = Keyword();
  if (keyword == online::kClearedKeyword) {
    fw::SetText(kSearchWindow, kSearchKeywordBox, "");
    return;
  }
  if (!keyword.empty()) {
    // Set before the thread starts. If it were set afterwards, a quick worker could clear it
    // first, and the late assignment would block later searches for good.
    g_searchRunning = true;
    // Without a worker nothing else would clear the flag, so a failed start does it here.
    if (!fw::StartDetachedThread(SearchThread)) g_searchRunning = false;
    return;
  }
  ShowSearchMessage("请输入关键词后再试！", 32, "尊敬的用户：");
  fw::SetProperty(kSearchWindow, kSearchStartButton, fw::prop::Disabled, 0);
}

// Wraps the search so that the flag is cleared on both ways out of SearchMagnets, the early return
// for no results included.
void SearchThread() {
  SearchMagnets();
  g_searchRunning = false;
}

// Works in two steps: a first query only finds out whether the site has anything, then
// ListResultPages fetches the numbered pages. The matcher belongs to this run and is reused for
// each page.
void SearchMagnets() {
  online::RegexMatcher matcher;
  const std::string base = online::CurrentOnlineSettings().SearchSite;
  // No rows are taken from this page; it serves only the no-result test.
  const std::string first = FetchPage(online::SearchQueryUrl(base, Keyword()), false);
  const std::string missing = online::MissingKeyword(first);
  if (!missing.empty()) {
    ShowSearchMessage("很抱歉, 没有找到有关  " + missing + "  的结果。\r\n              BY:Orvelle", 32,
                      "尊敬的用户：");
    return;
  }
  ListResultPages(matcher, base);
  // The total is the number of rows actually listed, so it depends on how many pages were asked
  // for.
  fw::SetText(kSearchWindow, kSearchSummaryLabel,
              "共找到 " + std::to_string(fw::RowCount(kSearchWindow, kSearchResultList)) + " 个内容。");
  ShowSearchMessage(
      "已完成搜索！ 单击右键弹出操作菜单--请先单机上传磁链\r\n如您已安装迅雷软件\r\n右键菜单点击下载即可下载连接", 64,
      "提示信息");
  fw::SetProperty(kSearchWindow, kSearchResultList, fw::prop::Disabled, 0);
  fw::SetProperty(kSearchWindow, kSearchStartButton, fw::prop::Disabled, 0);
}

// Gives an empty text when no row is current, and both callers pass that on as it is.
static std::string ChosenMagnetLink() {
  const int row = fw::GetProperty(kSearchWindow, kSearchResultList, fw::prop::CurrentRow);
  return row < 0 ? std::string() : fw::GetCell(kSearchWindow, kSearchResultList, row, kMagnetColumn);
}

void OnSearchResultChosen(const fw::Event&) {
  fw::SetVisible(kPlayListPanel, kPlayListPanelDownloadedList, false);
  // Must come before LoadBtFileListForSearch, which takes the magnet link from this box.
  fw::SetText(kMainWindow, kMainMagnetLinkBox, ChosenMagnetLink());
  fw::SetVisible(kSearchWindow, kSearchWindowObject, false);
  fw::Focus(kMainWindow);
  LoadBtFileListForSearch();
  fw::Wait(200);
}

void CopyMagnetLink(const fw::Event&) {
  fw::SetClipboardText(ChosenMagnetLink());
  fw::Focus(kMainWindow);
}

}  // namespace player

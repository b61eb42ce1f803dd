// The engine's pull-mode source filter under the system's splitters: the test
// clip served from memory plays, its reads follow the splitter, and a
// cancelled source ends playback instead of hanging it.
#include <gtest/gtest.h>
#include <qedit.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "engine_test_host.h"
#include "media_graph.h"
#include "stream_type_sniffer.h"
#include "test_support.h"

namespace {

class MemorySource : public engine::ByteSource {
 public:
  explicit MemorySource(std::string bytes) : bytes_(std::move(bytes)) {}
  LONGLONG Length() const override { return static_cast<LONGLONG>(bytes_.size()); }
  HRESULT ReadAt(LONGLONG position, LONG length, BYTE* buffer, LONG* got) override {
    ++reads;
    *got = 0;
    if (cancelled) return E_ABORT;
    if (position >= Length()) return S_FALSE;
    LONG n = static_cast<LONG>(std::min<LONGLONG>(length, Length() - position));
    memcpy(buffer, bytes_.data() + position, n);
    *got = n;
    return n == length ? S_OK : S_FALSE;
  }
  void Cancel() override { cancelled = true; }
  bool GaveUp() const override { return false; }
  std::atomic<int> reads{0};
  std::atomic<bool> cancelled{false};

 private:
  std::string bytes_;
};

class CountingCallback : public ISampleGrabberCB {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_ISampleGrabberCB) {
      *out = this;
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  STDMETHODIMP_(ULONG) AddRef() override { return 2; }
  STDMETHODIMP_(ULONG) Release() override { return 1; }
  STDMETHODIMP SampleCB(double, IMediaSample*) override {
    ++frames;
    return S_OK;
  }
  STDMETHODIMP BufferCB(double, BYTE*, long) override { return S_OK; }
  std::atomic<int> frames{0};
};

class AsyncReader : public ::testing::Test {
 protected:
  void SetUp() override { CoInitializeEx(nullptr, COINIT_MULTITHREADED); }
  void TearDown() override { CoUninitialize(); }
};

TEST_F(AsyncReader, TheSplitterReadsTheClipThroughIt) {
  std::string bytes = testsupport::ReadWholeFile(enginetest::MediaPath("clip.avi"));
  ASSERT_GT(bytes.size(), 1000u);
  auto source = std::make_shared<MemorySource>(bytes);
  GUID subtype = engine::SniffStreamSubtype(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
  EXPECT_TRUE(IsEqualGUID(MEDIASUBTYPE_Avi, subtype));
  CountingCallback frames;
  engine::MediaGraph graph;
  ASSERT_EQ(S_OK, graph.BuildForSource(source, subtype, &frames));
  EXPECT_EQ(320, graph.FrameWidth());
  EXPECT_EQ(240, graph.FrameHeight());
  EXPECT_NEAR(3000, graph.DurationMs(), 80);
  EXPECT_GT(source->reads.load(), 0);
  ASSERT_TRUE(SUCCEEDED(graph.Run()));
  EXPECT_TRUE(testsupport::WaitUntil([&] { return frames.frames >= 10; }, 3000));
  EXPECT_EQ(S_OK, graph.SeekMs(2800));
  EXPECT_TRUE(testsupport::WaitUntil([&] { return graph.TakeEvents() == engine::MediaGraph::Progress::kCompleted; }, 3000))
      << "played to the end";
  graph.Release();
}

// Serves the first bytes, then stalls like a dead connection until cancelled.
class StallingSource : public MemorySource {
 public:
  StallingSource(std::string bytes, LONGLONG servedBytes)
      : MemorySource(std::move(bytes)), served_(servedBytes), cancel_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {}
  ~StallingSource() override { CloseHandle(cancel_); }
  HRESULT ReadAt(LONGLONG position, LONG length, BYTE* buffer, LONG* got) override {
    if (position + length > served_) {
      *got = 0;
      stalled = true;
      WaitForSingleObject(cancel_, INFINITE);  // a dead connection: nothing comes until the cancel
      return E_ABORT;
    }
    return MemorySource::ReadAt(position, length, buffer, got);
  }
  void Cancel() override {
    MemorySource::Cancel();
    SetEvent(cancel_);
  }
  std::atomic<bool> stalled{false};  // a read has reached the bytes that never come

 private:
  LONGLONG served_;
  HANDLE cancel_;  // set by Cancel
};

TEST_F(AsyncReader, CancellingAStalledSourceEndsTheBuild) {
  std::string bytes = testsupport::ReadWholeFile(enginetest::MediaPath("clip.avi"));
  auto source = std::make_shared<StallingSource>(bytes, 16 * 1024);
  CountingCallback frames;
  std::atomic<bool> built{false};
  HRESULT result = S_OK;
  std::thread builder([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    {
      engine::MediaGraph graph;
      result = graph.BuildForSource(source, MEDIASUBTYPE_Avi, &frames);
      if (SUCCEEDED(result)) {
        graph.Run();  // then the stream reaches the missing bytes, and the graph's end waits for them
        testsupport::WaitUntil([&] { return source->stalled.load(); }, 5000);
      }
    }
    built = true;
    CoUninitialize();
  });
  // Measured from the first read of the missing bytes: for half a second nothing ends.
  EXPECT_TRUE(testsupport::WaitUntil([&] { return source->stalled.load(); }, 5000)) << "no read past the bytes served";
  EXPECT_TRUE(testsupport::HoldsFor([&] { return !built.load(); }, 500))
      << "the splitter waits for bytes the source does not have";
  source->Cancel();
  EXPECT_TRUE(testsupport::WaitUntil([&] { return built.load(); }, 5000));
  if (built) {
    builder.join();
  } else {
    builder.detach();
  }
}

}  // namespace

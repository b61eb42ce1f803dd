// A DirectShow source filter with one pull-mode output pin (IAsyncReader)
// over a ByteSource, so that the system's splitters read network media as
// they read files.
#pragma once

#include <dshow.h>

#include <memory>

#include "byte_source.h"

namespace engine {

// The pin offers MEDIATYPE_Stream with `subtype` (MEDIASUBTYPE_NULL when unknown).
// On success *filter holds one reference.
HRESULT CreateAsyncReaderFilter(std::shared_ptr<ByteSource> source, const GUID& subtype,
                                IBaseFilter** filter);

}  // namespace engine

// The subtype of a byte stream, found the way the system's file source finds it:
// the check bytes registered under HKCR\Media Type\{MEDIATYPE_Stream}.
#pragma once

#include <windows.h>

#include <string>

namespace engine {

// MEDIASUBTYPE_NULL (GUID_NULL) when no registered pattern matches.
GUID SniffStreamSubtype(const BYTE* data, size_t size);

// One registered pattern ("offset,cb,mask,val" quadruples, all of which must
// match; an empty mask means all bits). False for a malformed pattern or one
// that reaches past `size` or counts from the end of the stream.
bool MatchesCheckBytes(const std::wstring& pattern, const BYTE* data, size_t size);

}  // namespace engine

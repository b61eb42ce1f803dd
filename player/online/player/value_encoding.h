// Values from outside (replies of the services, typed links) encoded for the place they go in a
// request, so that none can change the request's structure.
#pragma once
#include <string>

namespace online {

// Every byte but ASCII letters, digits, "-", "_" and "~" (and the bytes of `keep`) as "%" and two
// upper-case hexadecimal digits. A path segment encoded this way is never "." or "..".
std::string PercentEncodeExcept(const std::string& text, const char* keep = "");

// One segment of a URL path: PercentEncodeExcept(text), so "/", "?", "#" and dots are encoded.
std::string UrlPathSegment(const std::string& text);

// The inside of a JSON string: '"' and '\' escaped, control characters as \u00XX.
std::string JsonStringText(const std::string& text);

// A value inside an x-www-form-urlencoded field whose own punctuation (a JSON text, say) is sent
// as it stands: the field's special characters "&", "=", "+", "%", "#", ";", blanks and bytes
// outside printable ASCII are percent-encoded.
std::string FormFieldText(const std::string& text);

// A cookie value: printable ASCII without blanks, '"', ",", ";" and "\"; anything else is
// percent-encoded, so the value can neither add cookie attributes nor break a header line.
std::string CookieValueText(const std::string& text);

}  // namespace online

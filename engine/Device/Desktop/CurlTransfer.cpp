#include "engine/Device/Desktop/CurlTransfer.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

constexpr long MostRedirects = 5;

} // namespace

CurlTransfer::CurlTransfer(CURLM* multi, WebRequest request, const std::string& caFile)
    : _multi(multi), _handle(curl_easy_init()), _request(std::move(request))
{
    curl_easy_setopt(_handle, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(_request.timeout * 1000)));
    curl_easy_setopt(_handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
    // Without this, giving up on a name that is still being looked up waits for the lookup.
    curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
    TrustAuthorities(caFile);

    if (_request.body)
    {
        _headers = curl_slist_append(nullptr, ("Content-Type: " + _request.contentType).c_str());
        curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, _request.body->data());
        curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(_request.body->size()));
        // A redirected POST would otherwise arrive as a GET, and succeed with its body lost.
        curl_easy_setopt(_handle, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_301 | CURL_REDIR_POST_302));
    }
    curl_multi_add_handle(_multi, _handle);
}

CurlTransfer::~CurlTransfer()
{
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
    curl_slist_free_all(_headers);
}

void CurlTransfer::TrustAuthorities(const std::string& caFile)
{
    // The system's folder of authorities is read one certificate at a time, as needed. Its bundle of the same ones is
    // parsed whole, which takes several frames.
    char* folder = nullptr;
    curl_easy_getinfo(_handle, CURLINFO_CAPATH, &folder);
    if (folder || !caFile.empty())
        curl_easy_setopt(_handle, CURLOPT_CAINFO, caFile.empty() ? nullptr : caFile.c_str());
}

std::size_t CurlTransfer::Receive(char* data, std::size_t, std::size_t size, void* transfer)
{
    auto& self = *static_cast<CurlTransfer*>(transfer);
    if (self._received.size() + size > self._request.maxBytes)
        return CURL_WRITEFUNC_ERROR;
    self._received.append(data, size);
    return size;
}

WebResponse CurlTransfer::TakeResponse(CURLcode code)
{
    long answer = 0;
    curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &answer);
    const int status = static_cast<int>(answer);

    if (code == CURLE_WRITE_ERROR)
        return {WebResult::DataError, status, {}, fmt::format("The answer is longer than {} bytes", _request.maxBytes)};
    if (code == CURLE_BAD_CONTENT_ENCODING)
        return {WebResult::DataError, status, {}, curl_easy_strerror(code)};
    if (code != CURLE_OK)
        return {WebResult::ConnectionError, status, {}, curl_easy_strerror(code)};
    if (status / 100 != 2)
        return {WebResult::ProtocolError, status, {}, fmt::format("HTTP {}", status)};
    return {WebResult::Success, status, std::move(_received), {}};
}

} // namespace Engine

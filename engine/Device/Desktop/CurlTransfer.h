#pragma once

#include "engine/Device/IWebClient.h"

#include <curl/curl.h>

namespace Engine
{

/// One request, which runs on a multi handle for as long as this lives.
class CurlTransfer
{
public:
    CurlTransfer(CURLM* multi, WebRequest request, const std::string& caFile);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    bool Is(const CURL* handle) const { return handle == _handle; }
    WebResponse TakeResponse(CURLcode code);

private:
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* transfer);
    void TrustAuthorities(const std::string& caFile);

    CURLM* _multi;
    CURL* _handle;
    curl_slist* _headers = nullptr;
    WebRequest _request;
    std::string _received;
};

} // namespace Engine

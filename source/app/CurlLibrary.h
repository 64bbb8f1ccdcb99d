#pragma once
// libcurl, loaded when the first web request is made rather than linked: the library and the
// two dozen it brings (TLS, Kerberos, LDAP, SSH, HTTP/2) would otherwise load and relocate at
// every start, before the first paint, for a request that may never come. Only its types and
// constants come from the header; every call goes through this table.
#include <curl/curl.h>

struct CurlLibrary {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_multi_init) multi_init = nullptr;
    decltype(&::curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&::curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&::curl_multi_perform) multi_perform = nullptr;
    decltype(&::curl_multi_poll) multi_poll = nullptr;
    decltype(&::curl_multi_info_read) multi_info_read = nullptr;
    decltype(&::curl_multi_cleanup) multi_cleanup = nullptr;
};

// The system's libcurl (by its versioned name, through the system's library path, as the
// dynamic linker found it when the program linked it), loaded and initialised on the first
// call and kept for the life of the process; null when it is missing, lacks a function or
// fails to initialise.
const CurlLibrary* curlLibrary();

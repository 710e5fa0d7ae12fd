/*
 * Runs HTTP requests on a worker thread so that the caller does not wait for the network. post and
 * get queue a Request through ask, work takes one at a time and passes it to fetch, and the Answer
 * is stored until take_answers collects it. The queue, the answers and the under_way_ count are
 * shared under lock_, while the atomic stop_ is also read from inside a running transfer.
 */
#include "platform/net/curl_world_table.h"

#include <curl/curl.h>

#include <utility>

namespace {
// The server waits up to a minute for a run's replay before it answers; past this no answer is coming.
constexpr long kConnectSeconds = 10, kMostSeconds = 90;
// The server's answers are a few kilobytes: the world table's best hundred at most.
constexpr std::size_t kMostAnswer = std::size_t{1} << 20;

// The state libcurl's two callbacks share for one transfer. It can live on fetch's stack because
// curl_easy_perform returns only when the transfer is over.
struct Received {
    std::string body;
    const std::atomic<bool>* stop = nullptr;
};

std::size_t keep(char* data, std::size_t size, std::size_t count, void* to) {
    auto& r = *static_cast<Received*>(to);
    const std::size_t n = size * count;
    // Returning fewer bytes than were offered makes the transfer fail, so fetch reports status 0
    // and no body rather than a cut one. With 1048000 bytes held, 576 more still fit and 577 do
    // not.
    if (r.body.size() + n > kMostAnswer) return 0;  // ends the transfer
    r.body.append(data, n);
    return n;
}

int progress(void* to, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero result makes libcurl abort the transfer, which is how stop_ cuts a request short.
    return static_cast<Received*>(to)->stop->load() ? 1 : 0;
}

// libcurl's global set-up is made once, before any thread of ours uses it.
void init_once() {
    static const bool done = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)done;
}
}  // namespace

CurlWorldTable::CurlWorldTable(std::string address) : address_(std::move(address)) {
    init_once();
    worker_ = std::thread([this] { work(); });
}

CurlWorldTable::~CurlWorldTable() {
    stop_ = true;
    woken_.notify_all();
    // The worker uses the other members, so it must have ended before they are destroyed. Requests
    // still queued are dropped without an answer.
    worker_.join();
}

void CurlWorldTable::post(int id, std::string_view path, std::string_view body) {
    ask({id, true, std::string(path), std::string(body)});
}

void CurlWorldTable::get(int id, std::string_view path) { ask({id, false, std::string(path), {}}); }

void CurlWorldTable::ask(Request r) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        requests_.push_back(std::move(r));
        // Counted in the same locked step as the queueing, so wait_for_answers cannot see zero
        // while a request sits in the queue.
        ++under_way_;
    }
    // The worker and wait_for_answers sleep on the same condition variable, so waking just one
    // could wake the wrong one.
    woken_.notify_all();
}

std::vector<CurlWorldTable::Answer> CurlWorldTable::take_answers() {
    const std::lock_guard<std::mutex> hold(lock_);
    return std::exchange(answers_, {});
}

void CurlWorldTable::wait_for_answers() {
    std::unique_lock<std::mutex> hold(lock_);
    woken_.wait(hold, [this] { return under_way_ == 0 || stop_; });
}

void CurlWorldTable::work() {
    for (;;) {
        Request r;
        {
            std::unique_lock<std::mutex> hold(lock_);
            woken_.wait(hold, [this] { return stop_ || !requests_.empty(); });
            if (stop_) return;
            r = std::move(requests_.front());
            requests_.pop_front();
        }
        // Done without the lock, or ask and take_answers would block for as long as the transfer
        // lasts.
        Answer a = fetch(r);
        {
            const std::lock_guard<std::mutex> hold(lock_);
            answers_.push_back(std::move(a));
            --under_way_;
        }
        woken_.notify_all();
    }
}

CurlWorldTable::Answer CurlWorldTable::fetch(const Request& r) {
    Answer a{r.id, 0, {}};
    CURL* curl = curl_easy_init();
    if (!curl) return a;
    Received got;
    got.stop = &stop_;
    const std::string url = address_ + r.path;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // The address is https, or http to this machine: nothing else is ever followed to.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which does not suit a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kMostSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &got);
    // libcurl leaves progress calls off by default; without this line the stop check would not
    // run.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &got);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "whisker-dash");
    if (r.post) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        // libcurl keeps this pointer and does not copy the body, so r must outlive the transfer.
        // The size is given apart, so a zero byte does not end the body.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    // An HTTP error is still a completed transfer: a 404 arrives here with its status and body.
    if (curl_easy_perform(curl) == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        a.status = static_cast<int>(status);
        a.body = std::move(got.body);
    }
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return a;
}

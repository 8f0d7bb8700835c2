#pragma once

#include "devemu_global.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace devemu {

// The device's own web service: plain HTTP/1.1 on one port of the bind address. GET of
// a path gives its answer ("/getbackupfile", "/getlogfile"), a POST is taken in whole
// and acknowledged ("/uploadBackup" keeps the restored file); anything else is 404.
// One connection at a time, each closed after its answer, as the device's server does.
class DEVEMU_EXPORT WebService
{
public:
    WebService() = default;
    ~WebService();
    WebService(const WebService &) = delete;
    WebService &operator=(const WebService &) = delete;

    void setAnswer(const std::string &path, const std::string &body);
    // Port 0 takes any free port; false with the reason in lastError().
    bool start(const std::string &bindAddress, std::uint16_t port);
    void stop();
    std::uint16_t port() const { return m_port; }
    std::string lastError() const { return m_error; }
    // The body of the last POST to `path` (the whole request body as sent).
    std::string lastPost(const std::string &path) const;
    // What the device does with a restored file before it answers: false refuses it (an
    // error status). Runs on the service's own thread.
    void setOnRestore(std::function<bool(const std::string &body)> restore);
    // The label of the model the service belongs to (ModelProfile::label()): a restored
    // file that is another model's backup is refused before anything is taken from it, as
    // a device refuses a backup not made for it.
    void setModelLabel(const std::string &label);

private:
    void serve();
    void answer(int fd);

    mutable std::mutex m_lock;
    std::map<std::string, std::string> m_answers;
    std::map<std::string, std::string> m_posts;
    std::function<bool(const std::string &)> m_onRestore;
    std::string m_modelId;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::string m_error;
};

} // namespace devemu

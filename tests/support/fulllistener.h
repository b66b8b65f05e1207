#pragma once

// A TCP port on 127.0.0.1 that takes no connection: its queue of pending
// connections is full, so the kernel drops a client's SYN and the client's
// connect waits for its time-out, as towards an instrument switched off
// behind a router.

#include <QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

namespace testsupport {

class FullListener
{
public:
    FullListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        auto *raw = reinterpret_cast<sockaddr *>(&address);
        socklen_t length = sizeof address;
        if (m_fd < 0 || ::bind(m_fd, raw, length) != 0 || ::listen(m_fd, 0) != 0
            || ::getsockname(m_fd, raw, &length) != 0)
            return;
        m_port = ntohs(address.sin_port);
        // Connections nobody accepts fill the queue.
        for (int i = 0; i < 3; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (filler >= 0) {
                ::connect(filler, raw, length);
                m_fillers.push_back(filler);
            }
        }
    }
    ~FullListener()
    {
        for (int filler : m_fillers)
            ::close(filler);
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FullListener(const FullListener &) = delete;
    FullListener &operator=(const FullListener &) = delete;

    bool isValid() const { return m_port != 0; }
    quint16 port() const { return m_port; }

private:
    int m_fd = -1;
    quint16 m_port = 0;
    std::vector<int> m_fillers;
};

} // namespace testsupport

#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testsupport {

// For its scope the calling thread opens what it opens as a user who is not
// the machine's administrator does: without CAP_SYS_ADMIN, so that a serial
// line another program has taken for exclusive use refuses it (EBUSY) even
// when the tests run as root, as they do on CI. Capabilities are a thread's
// own: the other threads of the test keep theirs, and the scope gives them
// back to this one.
class WithoutAdminRights
{
public:
    WithoutAdminRights()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        m_known = true;
        __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
        reduced[CAP_TO_INDEX(CAP_SYS_ADMIN)].effective &= ~CAP_TO_MASK(CAP_SYS_ADMIN);
        syscall(SYS_capset, &m_header, reduced);
    }
    ~WithoutAdminRights()
    {
        // Still permitted, the capability may be made effective again.
        if (m_known)
            syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutAdminRights(const WithoutAdminRights &) = delete;
    WithoutAdminRights &operator=(const WithoutAdminRights &) = delete;

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_known = false;
};

} // namespace testsupport

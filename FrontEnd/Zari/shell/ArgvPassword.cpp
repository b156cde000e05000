// Keeping the password off the command line: the /Password: switch dropped at the program's start
// unless a harness allowed it, and the password read from a descriptor instead.
#include "FrontEnd/Zari/shell/ArgvPassword.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <unistd.h>

namespace tvl::shell {

namespace {
bool IsPasswordSwitch(const std::string& arg)
{
    const char* p = arg.c_str();
    if (*p == '/' || *p == '-')
        ++p;
    return strncasecmp(p, "Password:", 9) == 0;
}
} // namespace

bool DropArgvPassword(std::vector<std::string>& args)
{
    const auto first = std::find_if(args.begin() + (args.empty() ? 0 : 1), args.end(), IsPasswordSwitch);
    if (first == args.end())
        return false;
    const char* allowed = std::getenv(kArgvPasswordEnv);
    if (allowed && std::strcmp(allowed, "1") == 0) {
        std::fprintf(stderr, "Zari: warning: the password is taken from the command line, where other local "
                             "users can read it (%s=1, for tests only)\n",
                     kArgvPasswordEnv);
        return true;
    }
    for (auto it = args.begin() + 1; it != args.end();) {
        if (IsPasswordSwitch(*it)) {
            std::fill(it->begin(), it->end(), '\0');
            it = args.erase(it);
        } else {
            ++it;
        }
    }
    std::fprintf(stderr, "Zari: the password on the command line is ignored: other local users can read it. "
                         "Give it with /PasswordFd:N or at the login prompt.\n");
    return true;
}

std::string ReadPasswordFd(int fd)
{
    std::string password;
    if (fd < 0)
        return password;
    // Room for the longest line read: growing would leave parts of it in freed buffers.
    password.reserve(1025);
    char c = 0;
    while (password.size() < 1024) {
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || c == '\n')
            break;
        password += c;
    }
    if (!password.empty() && password.back() == '\r')
        password.pop_back();
    ::close(fd);
    return password;
}

} // namespace tvl::shell

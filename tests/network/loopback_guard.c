// Preloaded into a test, a headless run or the command-line tool: every attempt to reach
// anything but this machine (a connection, a datagram, a name lookup) is refused and
// recorded, so no traffic can leave the machine and the test can tell it was tried.
//
//   LD_PRELOAD=libpondra_loopback_guard.so  PONDRA_NET_GUARD_LOG=<file>  (append one line
//   per attempt)  PONDRA_NET_GUARD_FATAL=1  (end the process with code 97 at the first)
#define _GNU_SOURCE
#include <arpa/inet.h>
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <unistd.h>

static int IsLocalAddress(const struct sockaddr* address) {
    if (!address) return 1;  // a connected socket's send: its connect was checked
    switch (address->sa_family) {
        case AF_INET: {
            const struct sockaddr_in* v4 = (const struct sockaddr_in*)address;
            return (ntohl(v4->sin_addr.s_addr) >> 24) == 127;
        }
        case AF_INET6: {
            const struct in6_addr* a = &((const struct sockaddr_in6*)address)->sin6_addr;
            if (IN6_IS_ADDR_LOOPBACK(a)) return 1;
            return IN6_IS_ADDR_V4MAPPED(a) && a->s6_addr[12] == 127;
        }
        default:
            // Unix sockets (the display, sound, D-Bus) and netlink (the interface list)
            // never leave the machine.
            return address->sa_family == AF_UNIX || address->sa_family == AF_NETLINK ||
                   address->sa_family == AF_UNSPEC;
    }
}

static void Describe(const struct sockaddr* address, char* out, size_t size) {
    char host[INET6_ADDRSTRLEN] = "?";
    unsigned port = 0;
    if (address && address->sa_family == AF_INET) {
        const struct sockaddr_in* v4 = (const struct sockaddr_in*)address;
        inet_ntop(AF_INET, &v4->sin_addr, host, sizeof host);
        port = ntohs(v4->sin_port);
    } else if (address && address->sa_family == AF_INET6) {
        const struct sockaddr_in6* v6 = (const struct sockaddr_in6*)address;
        inet_ntop(AF_INET6, &v6->sin6_addr, host, sizeof host);
        port = ntohs(v6->sin6_port);
    } else if (address) {
        snprintf(host, sizeof host, "family %d", address->sa_family);
    }
    snprintf(out, size, "%s port %u", host, port);
}

static void Record(const char* what, const char* target) {
    char line[512];
    int length = snprintf(line, sizeof line, "loopback guard: pid %d refused %s %s\n",
                          (int)getpid(), what, target);
    if (length < 0) return;
    if ((size_t)length >= sizeof line) length = (int)sizeof line - 1;
    if (write(STDERR_FILENO, line, (size_t)length) < 0) {
        // Nothing to do: the log below is what tests read.
    }
    const char* log = getenv("PONDRA_NET_GUARD_LOG");
    if (log && *log) {
        int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0) {
            if (write(fd, line, (size_t)length) < 0) {
                // The line on stderr remains.
            }
            close(fd);
        }
    }
    const char* fatal = getenv("PONDRA_NET_GUARD_FATAL");
    if (fatal && strcmp(fatal, "1") == 0) _exit(97);
}

static int Refuse(const char* what, const struct sockaddr* address) {
    char target[128];
    Describe(address, target, sizeof target);
    Record(what, target);
    errno = ENETUNREACH;
    return -1;
}

int connect(int fd, const struct sockaddr* address, socklen_t length) {
    static int (*real)(int, const struct sockaddr*, socklen_t) = NULL;
    if (!IsLocalAddress(address)) return Refuse("a connection to", address);
    if (!real) real = (int (*)(int, const struct sockaddr*, socklen_t))dlsym(RTLD_NEXT, "connect");
    return real(fd, address, length);
}

ssize_t sendto(int fd, const void* buffer, size_t size, int flags, const struct sockaddr* to,
               socklen_t length) {
    static ssize_t (*real)(int, const void*, size_t, int, const struct sockaddr*, socklen_t) = NULL;
    if (!IsLocalAddress(to)) return Refuse("a datagram to", to);
    if (!real)
        real = (ssize_t(*)(int, const void*, size_t, int, const struct sockaddr*, socklen_t))dlsym(
            RTLD_NEXT, "sendto");
    return real(fd, buffer, size, flags, to, length);
}

ssize_t sendmsg(int fd, const struct msghdr* message, int flags) {
    static ssize_t (*real)(int, const struct msghdr*, int) = NULL;
    if (message && !IsLocalAddress((const struct sockaddr*)message->msg_name))
        return Refuse("a message to", (const struct sockaddr*)message->msg_name);
    if (!real) real = (ssize_t(*)(int, const struct msghdr*, int))dlsym(RTLD_NEXT, "sendmsg");
    return real(fd, message, flags);
}

// A name lookup asks a resolver elsewhere; only this machine's own names are let through.
// An address written out needs no lookup: the connection to it is what is checked.
static int NeedsNoLookup(const char* name) {
    if (!name) return 1;
    if (strcmp(name, "localhost") == 0 || strcmp(name, "ip6-localhost") == 0) return 1;
    struct in_addr v4;
    struct in6_addr v6;
    return inet_pton(AF_INET, name, &v4) == 1 || inet_pton(AF_INET6, name, &v6) == 1;
}

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                struct addrinfo** result) {
    static int (*real)(const char*, const char*, const struct addrinfo*, struct addrinfo**) = NULL;
    if (!NeedsNoLookup(node)) {
        Record("a lookup of", node);
        return EAI_NONAME;
    }
    if (!real)
        real = (int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**))dlsym(
            RTLD_NEXT, "getaddrinfo");
    return real(node, service, hints, result);
}

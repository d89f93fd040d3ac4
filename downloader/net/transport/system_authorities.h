// The system's certificate authorities, read once for the program: the CA
// file and folder that libcurl names by default (its build's; Debian's are
// /etc/ssl/certs/ca-certificates.crt and /etc/ssl/certs), read as libcurl
// would read them for a connection. So every TLS connection trusts what it
// trusted when libcurl read them anew for each, without the read. A build
// whose libcurl names neither (a Windows build may) trusts no system
// authority here, as that libcurl would not either.
#pragma once

#include <openssl/types.h>

namespace http {

// The store of the system's authorities, read at the first call; it lives
// until the program ends and is never changed: copy it (trust_store.h) to
// add to it. Null while it cannot be read; a later call tries again. Any
// thread may call.
X509_STORE* SystemAuthorities();

// How often the system's authorities have been read so far (for tests).
int SystemAuthorityReads();

}  // namespace http

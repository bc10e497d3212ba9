// What an SSH server offers as its host key, asked without logging in: the client's side of
// the key exchange (RFC 4253) up to the server's reply, which carries its public host key,
// then the connection is dropped, before anything of the account is sent. It shows any key
// the server has, also those libcurl's SSH layer cannot ask for (an RSA key that a server
// signs with SHA-2 only): the refusal of a server without the pinned key type names what it
// offers, whatever that is.
#pragma once

#include <string>
#include <vector>

#include "ServerHostKeys.h"

struct ServerKeyOffer {
  // The host key algorithms the server lists ("rsa-sha2-512", "ssh-ed25519"...); empty when
  // its list was not read.
  std::vector<std::string> algorithms;
  bool shown = false;  // its reply to the key exchange came, with its key
  ServerHostKey key;   // that key, under the address asked

  // Whether the server lists an algorithm of keys of `keyType` (an RSA key for "ssh-rsa"
  // when it lists "rsa-sha2-256"); certificates do not count.
  bool offersKeyType(const std::string& keyType) const;
  // The key when shown ("ssh-rsa SHA256:..."), otherwise the algorithms listed.
  ServerHostKey offered(const std::string& address) const;
};

// Asks the SSH server on port 22 of `address`; the whole exchange within `timeoutMs`.
ServerKeyOffer askServerHostKey(const std::string& address, long timeoutMs);

// "srv": the downloads that the network settings page starts from the supervision server
// (CONFIG_STFP_IP, the device's account), one per call.
//
//   srv get-id          fetches "numerodossier.txt" from "~/ORV/compteur/" unless the device
//                       has one that reads, and removes it from the server once it reads;
//                       prints the ID, the daily exchange hour and minute, then the three on
//                       one line ("1234 3 45"), with server_copy=kept when the removal
//                       failed. A failed fetch says why (no file on the server, no room, the
//                       server's key refused, no server answering, a transfer error, the
//                       file refused and why)
//   srv get-backup ID   replaces "config.conf" and "moy.msr" with those of server folder ID,
//                       both or neither; prints backup=true|false
//   srv receive         one receive pass, as the network page's "Reception Fichiers" runs
//                       it (the link and the server checked first, then the remote actions
//                       file, kept until its last action ran, program archives, module
//                       firmware) on a core whose workers are not started; prints
//                       received=1|0, actions_kept=0|1 (an actions file is kept with actions
//                       still to carry out) and, for a pass the server served, files=N (the
//                       files it took); received=0 exits 1 saying why (no server ID, no
//                       link, no server reached and why)
//   srv hostkey         the servers' host keys the device trusts: pins_file=intact|copy|
//                       unknown (the file's state), pins=N, then address=, key_type=,
//                       fingerprint= for each
//   srv forget-hostkey ADDRESS
//                       forgets the key of ADDRESS (journalled): the next server that serves
//                       the device there gives its own; prints forgotten=1, or names
//                       the file that did not take it
//
// What these transfers journal (a key pinned or refused) goes to the device's journal.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ORV_UpdThread.h"
#include "ORV_fileManip.h"
#include "ServerHostKeys.h"
#include "cli.h"
#include "cli_device.h"
#include "orvJournal.h"
#include "orv_utils.h"

namespace {

void journalToFile(int event, const char* a, const char* b, const char* c) {
  static ORV_fileManip files;
  files.write_logfile(event, a, b, c);
}

int runHostKeys() {
  ServerHostKeys keys;
  const std::vector<ServerHostKey> pins = keys.pins();
  switch (keys.fileState()) {
    case ServerHostKeys::FileState::Intact: cliPrint("pins_file", "intact"); break;
    case ServerHostKeys::FileState::CopyInUse: cliPrint("pins_file", "copy"); break;
    case ServerHostKeys::FileState::Unknown: cliPrint("pins_file", "unknown"); break;
  }
  cliPrint("pins", static_cast<long long>(pins.size()));
  for (const ServerHostKey& pin : pins) {
    cliPrint("address", pin.address);
    cliPrint("key_type", pin.type);
    cliPrint("fingerprint", pin.fingerprint);
  }
  return 0;
}

int runForgetHostKey(const std::string& address) {
  std::string refusedBy;
  switch (ServerHostKeys().forget(address, "CLI", &refusedBy)) {
    case ServerHostKeys::Forget::Forgotten:
      cliPrint("forgotten", 1LL);
      return 0;
    case ServerHostKeys::Forget::NoPin:
      return cliFail("srv", "no host key pinned for " + address);
    case ServerHostKeys::Forget::NotWritten:
      break;
  }
  return cliFail("srv", refusedBy + " not written: the key stays");
}

int runGetId(ORV_UpdThread& exchange) {
  const ORV_UpdThread::ServerIdOutcome got = exchange.fetchServerId();
  const bool fetched = got.result == ORV_UpdThread::ServerIdFetch::Fetched;
  cliPrint("downloaded", fetched ? 1LL : 0LL);
  int id = 0, hour = 0, minute = 0;
  if (got.result != ORV_UpdThread::ServerIdFetch::Held && !fetched)
    return cliFail("srv", ORV_UpdThread::serverIdFetchText(got));
  if (!ORV_fileManip::Extract_SvrIDFile(id, hour, minute))
    return cliFail("srv", "the server ID file cannot be read");
  if (got.serverCopyKept) cliPrint("server_copy", "kept");
  cliPrint("id", static_cast<long long>(id));
  cliPrint("hour", static_cast<long long>(hour));
  cliPrint("minute", static_cast<long long>(minute));
  std::printf("%d %d %d\n", id, hour, minute);
  return 0;
}

int runReceive() {
  using Result = ORV_UpdThread::ReceiveOutcome::Result;
  CliDevice device;
  const ORV_UpdThread::ReceiveOutcome got = device.upd.receiveNow();
  const bool received = got.result == Result::Taken || got.result == Result::NothingTaken;
  cliPrint("received", received ? 1LL : 0LL);
  cliPrint("actions_kept", ORV_UpdThread::actionsKept() ? 1LL : 0LL);
  if (received) {
    cliPrint("files", static_cast<long long>(got.files));
    cliPrint("missed", static_cast<long long>(got.missed));
  }
  switch (got.result) {
    case Result::Taken:
    case Result::NothingTaken: return 0;
    case Result::Busy: return cliFail("srv", "no receive pass: another one runs");
    case Result::NoServerId: return cliFail("srv", "no receive pass: the device has no server ID");
    case Result::NoLink: return cliFail("srv", "no receive pass: the network link is down");
    case Result::NotReached: break;
  }
  std::string why = "no server answers at " + got.address;
  if (got.failure == Curl_Wrapper::Failure::KeyRefused)
    why = "the host key of the server at " + got.address + " is refused";
  else if (got.failure == Curl_Wrapper::Failure::LoginRefused)
    why = "the server at " + got.address + " refused the account";
  else if (got.failure != Curl_Wrapper::Failure::NoAnswer)
    why = "the SFTP session with the server at " + got.address + " failed";
  return cliFail("srv", why + ": nothing received");
}

int runSrv(const CliArgs& args) {
  if (args.size() == 1 && args[0] == "receive") return runReceive();
  setJournalWriter(&journalToFile);
  if (args.size() == 1 && args[0] == "hostkey") return runHostKeys();
  if (args.size() == 2 && args[0] == "forget-hostkey") return runForgetHostKey(args[1]);
  char* end = nullptr;
  long id = args.size() == 2 ? std::strtol(args[1].c_str(), &end, 10) : 0;
  const bool getId = args.size() == 1 && args[0] == "get-id";
  const bool getBackup = args.size() == 2 && args[0] == "get-backup" && !args[1].empty() && *end == '\0';
  if (!getId && !getBackup) return cliUsage("srv");

  cliStore();
  ORV_UpdThread exchange;
  exchange.init();
  if (getId) return runGetId(exchange);
  bool replaced = exchange.getBackupConf_FromServer(static_cast<int>(id));
  cliPrint("backup", replaced ? "true" : "false");
  if (!replaced) return cliFail("srv", "backup " + args[1] + " not installed: live files unchanged");
  return 0;
}

CliGroup group("srv",
               "srv get-id | srv get-backup ID | srv receive | srv hostkey | srv forget-hostkey ADDRESS",
               &runSrv);

}  // namespace

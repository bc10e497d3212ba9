#include "cAutoTestThread.h"

#include <QDateTime>

#include <cstdio>
#include <memory>

#include "Curl_Wrapper.h"
#include "MesV1Modul.h"
#include "MesV2Modul.h"
#include "ORV_UpdThread.h"
#include "benchNetUtils.h"
#include "benchRS485Link.h"
#include "gpioV2.h"
#include "orvPlatform.h"
#include "orv_utils.h"
#include "zuvTimer.h"

namespace {

const char* const kStorageFile = "/home/orv_test.msr";
const char* const kRemoteDir = "~/ORV/tests_orv";
const char* const kFluidLibrary = "/usr/lib/librefprop.so.9.12";
constexpr int kStorageLines = 256;
constexpr int kStorageValues = 256;
// Under 45 MB used on "/home", the flash is not the board's (or not formatted).
constexpr int kMinUsedMiB = 45;
constexpr int kV1Speed = 2400;

// Readings as "%g" prints them: six significant digits, no trailing zeros.
QString reading(double value) { return QString::number(value, 'g', 6); }

QString readingsLine(double weight, double hp, double outlet, double inlet, double outside) {
  return QStringLiteral("Poids= %1, PR= %2, T_SOR= %3, T_ENT= %4, T_EXT= %5")
      .arg(reading(weight), reading(hp), reading(outlet), reading(inlet), reading(outside));
}

}  // namespace

cAutoTestThread::cAutoTestThread(QObject* parent, int gpioWatchMs, int endWaitMs)
    : QThread(parent), gpioWatchMs_(gpioWatchMs), endWaitMs_(endWaitMs) {}

cAutoTestThread::~cAutoTestThread() { wait(); }

bool cAutoTestThread::Upload(const std::string& localPath) {
  // No host key is pinned on the bench: it runs on the factory's network against the
  // address the operator types, sends its storage test file and takes nothing from the
  // server. A pin kept from here would be the bench server's key under an address that the
  // plant's own server may have later, which the controller would then refuse.
  Curl_Wrapper curl(nullptr);
  SftpUploadMap files;
  files[{localPath, kRemoteDir}] = true;
  // With its single entry, "a file went up" is "every file went up".
  return curl.Upload("sftp://" + serverAddress_, ORV_UpdThread::kAccount,
                     ORV_UpdThread::kPassword, files) == 1;
}

void cAutoTestThread::run() {
  errors_ = 0;
  wifiStarted_ = false;
  serverReachable_ = false;

  line(tr("Kernel Version: %1").arg(QString::fromStdString(read_KernelVersion())));
  line(tr("Composant ETHERNET: %1").arg(QString::fromStdString(read_DM9000_version())));

  int total = 0, free = 0;
  getStorageInfoSize(&total, &free);
  line(tr("Espace de Stockage (libre/total): %1Mo/%2Mo").arg(free).arg(total));
  if (total - free < kMinUsedMiB) fail(tr("ERREUR Espace de Stockage NAND Inutilisable"));

  const QDateTime now = QDateTime::fromSecsSinceEpoch(orv::wallClockNow());
  line(tr("Date/Heure du ORV: %1").arg(now.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))));

  if (orvDirExist("/sys/class/net/wlan0")) {
    line(tr("Dongle USB WIFI branché OK"));
    if (isWifi_Started() == 1) {
      wifiStarted_ = true;
      line(tr("Réseau WIFI configuré OK"));
    }
  } else {
    line(tr("ERREUR Dongle USB WIFI NON branché/configuré, veuillez vérifier !"));
  }

  bool tryServer = true;
  if (isETH0_Cable_Plugged() == 1) {
    line(tr("Câble Réseau Ethernet branché/configuré OK"));
  } else {
    line(tr("ERREUR Câble Réseau Ethernet NON branché/configuré, veuillez vérifier !"));
    if (!wifiStarted_) {
      ++errors_;
      tryServer = false;
    }
  }
  if (tryServer) {
    if (checkInternet_Status(serverAddress_.c_str(), "22") == 1) {
      serverReachable_ = true;
      line(tr("Connection vers VOREDANE réussi, Internet port 22 OK"));
    } else {
      fail(tr("ERREUR Aucunne Connection vers VOREDANE, plus de tests réseaux"));
    }
  }

  storageStep();

  if (orvFileExist(kFluidLibrary))
    line(tr("Librairie NORFLUID installée OK"));
  else
    fail(tr("ERREUR librairie NORFLUID pas installée"));

  gpioWatchStep();

  {
    benchRS485Link link;
    cardStep(&link);
  }

  if (resetRequested_.load()) ++errors_;

  line(tr("AutoTest Terminer!"));
  if (endWaitMs_ > 0) msleep(static_cast<unsigned long>(orv::waitLengthMs(endWaitMs_)));
  emit sig_ThreadEnd(errors_);
}

bool cAutoTestThread::writeStorageFile(std::vector<std::string>* written) {
  bool allAppended = true;
  for (int i = 0; i < kStorageLines; ++i) {
    std::string text = _getSysDateTime_string() + ";" + std::to_string(i) + ";";
    char pair[64];
    for (int k = 0; k < kStorageValues; ++k) {
      std::snprintf(pair, sizeof pair, "%d;%.2f;", i, i * 0.2);
      text += pair;
    }
    written->push_back(text);
    // Every append must land: one lost line is a storage fault.
    if (!writeToFile(kStorageFile, text + "\n", true, false)) allAppended = false;
  }
  return allAppended;
}

void cAutoTestThread::storageStep() {
  line(tr("Démarrage du test ECRITURE/LECTURE NAND"));
  std::vector<std::string> written;
  if (writeStorageFile(&written))
    line(tr("Test écriture fichier ORV_TEST.MSR de %1 lignes contenant %2 valeurs")
             .arg(kStorageLines)
             .arg(kStorageValues));
  else
    fail(tr("ERREUR Echec Test Ecriture fichier .msr"));

  // The file may hold an earlier run's lines (a refused transfer keeps it): this run's
  // are its last 256, and they must read back exactly as written.
  std::vector<std::string> lines;
  bool readBack = readFile_All(kStorageFile, &lines) && lines.size() >= written.size() &&
                  std::equal(written.begin(), written.end(), lines.end() - written.size());
  if (readBack)
    line(tr("Test Lecture fichier de %1 lignes OK").arg(kStorageLines));
  else
    fail(tr("ERREUR Echec Test Lecture fichier .msr"));

  if (serverReachable_) {
    line(tr("Connection vers VOREDANE OK, Test TRANSFERT VOREDANE ..."));
    if (Upload(kStorageFile))
      line(tr("Fichier ORV_TEST.MSR transféré sur VOREDANE OK"));
    else
      line(tr("ERREUR transfert Fichier ORV_TEST.MSR sur VOREDANE"));
  } else {
    orvFileDelete(kStorageFile);
  }
}

void cAutoTestThread::gpioWatchStep() {
  gpioV2 pins;
  zuvTimer stopwatch;
  const int deadline = stopwatch.elapsed() + static_cast<int>(orv::waitLengthMs(gpioWatchMs_));
  line(tr("Test GPIO des sorties RELAIS et entrées TOR pour 40 secondes"));

  struct Input {
    int pin;
    const char* text;
    int shown;
  };
  Input inputs[] = {{200, QT_TR_NOOP("GPIO TOR MARCHE COMPRESSEUR= %1"), -1},
                    {201, QT_TR_NOOP("GPIO TOR MARCHE CENTRAL= %1"), -1},
                    {202, QT_TR_NOOP("GPIO TOR RESERVE= %1"), -1},
                    {42, QT_TR_NOOP("GPIO TOR DIPSWITCH_SW2_1= %1"), -1},
                    {41, QT_TR_NOOP("GPIO TOR DIPSWITCH_SW2_2= %1"), -1}};
  struct Relay {
    int pin;
    const char* text;
  };
  const Relay relays[] = {{136, QT_TR_NOOP("GPIO Relais ALARME NIVEAU BAS sur %1")},
                          {138, QT_TR_NOOP("GPIO Relais ALARME INVERSEUR sur %1")},
                          {135, QT_TR_NOOP("GPIO Relais ALIM BUS MODULES sur %1")}};

  // Polled every millisecond, the lines out only on a change: back to back, the watch held a
  // processor core for its whole length to follow a switch no faster.
  for (bool first = true; stopwatch.elapsed() <= deadline; first = false) {
    if (!first) msleep(1);
    for (Input& in : inputs) {
      const int value = pins.getGPIO_State(in.pin);
      if (value == in.shown) continue;
      in.shown = value;
      line(tr(in.text).arg(value));
      if (in.pin != 202) continue;
      // The spare input drives the three relays, so the operator sees each one switch.
      for (const Relay& r : relays) {
        pins.setGPIO_State(r.pin, value);
        line(tr(r.text).arg(value));
      }
    }
  }
  stopwatch.stop();
}

void cAutoTestThread::cardStep(benchRS485Link* link) {
  // V1 card: one exchange at its speed; when it answered, one poll.
  auto v1 = std::make_unique<MesV1Modul>(link);
  bool v1Connected = v1->acquisition_carteV1(kV1Speed, nullptr, nullptr, nullptr, nullptr,
                                             nullptr) == 1;
  if (v1Connected) {
    line(tr("Modul MesureV1 Détecté OK"));
    if (v1->CM1_sendTo() < 0) {
      fail(tr("ERREUR RS485 Modul MesureV1"));
    } else {
      cmV1_datas_t d{};
      v1->cfg_getCMv1_Data(&d);
      line(readingsLine(d.value[CMV1_WEIGHT], d.value[CMV1_PRESSURE], d.value[CMV1_OUTLET],
                        d.value[CMV1_INLET], d.value[CMV1_OUTSIDE]));
    }
  }
  if (!v1Connected) {
    // V2 card: identification alone (no configuration exchange), then one data request.
    auto v2 = std::make_unique<MesV2Modul>(link);
    if (v2->CMinit_Comm(false) != 1) {
      fail(tr("ERREUR Aucun Modul MesureV1 ou V2 Détecté"));
    } else {
      line(tr("Modul MesureV2 version:%1 Détecté OK")
               .arg(reading(v2->getCFG_struct(114).floatValue)));
      if (v2->CM_sendTo(MesV2Modul::CMD_DATA) != 0) {
        fail(tr("ERREUR RS485 Modul MesureV2"));
      } else {
        cm_datas_t d{};
        v2->cfg_getCM_Data(&d);
        const float weight = d.value[0], hp = d.value[1], inlet = d.value[2],
                    outlet = d.value[3], outside = d.value[4];
        line(readingsLine(weight, hp, outlet, inlet, outside));
        // A missing pressure sensor is reported only: the bench board may run without one.
        if (hp == 999.0f) line(tr("ERREUR Sonde PRESSION HP, veuillez vérifier!"));
        if (outlet == 999.0f) fail(tr("ERREUR Sonde PT100 SORTIE, veuillez vérifier!"));
        if (inlet == 999.0f) fail(tr("ERREUR Sonde PT100 ENTREE, veuillez vérifier!"));
        if (outside == 999.0f) fail(tr("ERREUR Sonde PT100 EXTERIEURE, veuillez vérifier!"));
        if (weight == -999.0f) fail(tr("ERREUR POIDS Jauge de Contrainte, veuillez vérifier!"));
      }
    }
    v2.reset();
  }
  v1.reset();
}

/*
 * Gives a save's notice and failure texts, the core's registered store, and the write a worker
 * runs, which is 0 without a store.
 */
#include "settingsSave.h"

#include <QCoreApplication>

#include "orvDatas.h"
#include "orv_classPtr.h"

namespace settingsSave {

QString noticeText() {
  return QCoreApplication::translate("settingsSave", "Enregistrement,\nveuillez patienter...");
}

QString failedText() {
  return QCoreApplication::translate("settingsSave",
                                     "ERREUR, enregistrement non effectue, veuillez reessayer.");
}

orvDatas* registeredStore() { return Singleton<orv_classPtr>::ptr()->datas; }

int store(orvDatas* datas, const Settings& settings) {
  // The worker's lock-try count keeps the wait for the lock bounded.
  return datas ? datas->setCFG_set(settings, orvDatas::kWorkerLockTries) : 0;
}

}  // namespace settingsSave

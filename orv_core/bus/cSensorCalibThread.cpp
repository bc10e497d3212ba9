#include "cSensorCalibThread.h"

#include "EnerModul.h"
#include "ModulsCenter.h"
#include "linkTurn.h"
#include "orv_classPtr.h"

namespace {
constexpr unsigned char kReadMeasures = '6';
constexpr int kPressureIndex = 1;
constexpr int kPt100Index = 2;
constexpr float kInvalid = 999.0f;
// As long as a page's worker waits for a pass to leave the bus.
constexpr std::chrono::seconds kBusTurnWait{30};
}  // namespace

cSensorCalibThread::cSensorCalibThread(int moduleNumber, int kind, QObject* parent)
    : QThread(parent), moduleNumber(moduleNumber), kind(kind) {}

cSensorCalibThread::~cSensorCalibThread() { wait(); }

void cSensorCalibThread::run() {
  ModulsCenter* centre = Singleton<orv_classPtr>::ptr()->modules;
  // Compared unsigned, so a negative module number is refused too.
  if (static_cast<unsigned>(moduleNumber) > 2 || !centre || !centre->ener_ptr() ||
      centre->isModulEner_connected(moduleNumber) != 1) {
    emit OnThreadTerminate(false, kInvalid);
    return;
  }
  EnerModul* ener = centre->ener_ptr();
  // The read takes the bus's turn: no pass, page exchange or flashing is on the line with
  // it. A bus held longer than a pass ever is (a firmware job) makes the read fail.
  const LinkTurn turn(kBusTurnWait);
  if (!turn.owned() || ener->orvcomm_sendToENER(moduleNumber, kReadMeasures) != 0) {
    emit OnThreadTerminate(false, kInvalid);
    return;
  }
  if (kind == 0) emit OnThreadTerminate(true, ener->getDATA_struct(moduleNumber, kPt100Index).floatValue);
  else if (kind == 1) emit OnThreadTerminate(true, ener->getDATA_struct(moduleNumber, kPressureIndex).floatValue);
  else emit OnThreadTerminate(true, kInvalid);
}

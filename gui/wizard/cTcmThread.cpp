#include "cTcmThread.h"

#include "MesV1Modul.h"
#include "MesV2Modul.h"
#include "ModulsCenter.h"
#include "cardWorker.h"
#include "knownValues.h"

namespace {
constexpr long kSteps = 5;
// The cards' marks of a value they could not read: it reads NOK, with the fault mark where
// its value would be.
constexpr float kNotRead = 999.0f;
constexpr float kWeightNotRead = -999.0f;
// The 3 m probe cable reads this much above the probe.
constexpr double kCableCorrection = 3.6;
const QString kDegrees = QStringLiteral("°C");

QString shortest(float value) { return QString::number(static_cast<double>(value), 'g', 6); }
}  // namespace

cTcmThread::cTcmThread(int speed, int cardType, QObject* parent)
    : QThread(parent), speed(speed), cardType(cardType) {}

cTcmThread::~cTcmThread() = default;

void cTcmThread::run() {
  bool answered = false;
  const LinkTurn turn = takeBusTurn(this);
  if (turn.owned()) {
    if (cardType == 1)
      answered = reportV1();
    else if (cardType == 2)
      answered = reportV2();
  }
  emit OnThreadTerminate(answered);
}

bool cTcmThread::reportV1() {
  ModulsCenter* modules = cardModules();
  MesV1Modul* card = modules ? modules->mesV1_ptr() : nullptr;
  if (!card) return false;
  if (card->CM1_sendTo() < 0) {
    emit OnThreadAddLine(
        tr("\t\t\tPas de reponse de la carte\n\t\t\tVerifier les connexions de la carte mesure_V1"));
    return false;
  }
  // Value order of the V1 client: weight, outlet, outside, inlet, pressure.
  float values[5];
  for (int k = 0; k < 5; ++k) values[k] = card->CMv1_getMesureValue(k);
  report(values[0], values[1], values[2], values[3], values[4], shortest, shortest);
  return true;
}

bool cTcmThread::reportV2() {
  ModulsCenter* modules = cardModules();
  MesV2Modul* card = modules ? modules->mesV2_ptr() : nullptr;
  if (!card) return false;
  if (card->CM_sendTo(13) != 0) {
    emit OnThreadAddLine(
        tr("\t\t\tPas de reponse de la carte\n\t\t\tVerifier les connexions de la carte mesure_V2"));
    return false;
  }
  // Value order of the V2 client: weight, pressure, inlet, outlet, outside. Its probes read
  // through the 3 m cable.
  report(card->CM_getMesureValue(0), card->CM_getMesureValue(3), card->CM_getMesureValue(4),
         card->CM_getMesureValue(2), card->CM_getMesureValue(1),
         [](float value) { return QString::number(value - kCableCorrection, 'f', 1); },
         [](float value) { return known::readingText(modval::HP, value); });
  return true;
}

void cTcmThread::report(float weight, float outlet, float outside, float inlet, float pressure,
                        const std::function<QString(float)>& temperature,
                        const std::function<QString(float)>& pressureText) {
  // A quantity's OK text with its value, or its NOK text with the fault mark for a value the
  // card could not read.
  auto line = [](bool read, const QString& ok, const QString& nok, const QString& value) {
    return read ? ok.arg(value) : nok.arg(known::kFaultMark);
  };
  auto temperatureLine = [&](float value, const QString& ok, const QString& nok) {
    return line(value != kNotRead, ok, nok, value != kNotRead ? temperature(value) : QString()) +
           kDegrees;
  };
  emit OnThreadChangePercent(kSteps, 0, 1);
  emit OnThreadAddLine(line(weight != kWeightNotRead, tr("Poids OK :\t\t\t\t %1 gr"),
                            tr("Poids NOK :\t\t\t\t %1 gr"),
                            QString::number(static_cast<int>(weight))));
  emit OnThreadChangePercent(kSteps, 0, 1);
  emit OnThreadAddLine(temperatureLine(outlet, tr("Temperature sortie reservoir OK :\t %1 "),
                                       tr("Temperature sortie reservoir NOK :\t %1 ")));
  emit OnThreadChangePercent(kSteps, 0, 2);
  emit OnThreadAddLine(temperatureLine(outside, tr("Temperature exterieur OK :\t\t %1 "),
                                       tr("Temperature exterieur NOK :\t\t %1 ")));
  emit OnThreadChangePercent(kSteps, 0, 3);
  emit OnThreadAddLine(temperatureLine(inlet, tr("Temperature entree reservoir OK :\t %1 "),
                                       tr("Temperature entree reservoir NOK :\t %1 ")));
  emit OnThreadChangePercent(kSteps, 0, 4);
  emit OnThreadAddLine(line(pressure != kNotRead, tr("Pression OK :\t\t\t\t %1 bar"),
                            tr("Pression NOK :\t\t\t\t %1 bar"),
                            pressureText(pressure)));
  emit OnThreadChangePercent(kSteps, 0, 5);
}

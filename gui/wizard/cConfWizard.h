// The installation (commissioning) wizard: 17 pages in a fixed order over a private,
// file-less copy of the configuration, with "ANNULER", "PRECEDENT", "SUIVANT" and
// "ENREGISTREMENT" below. Nothing reaches the device's configuration before the finish,
// which, from a thread of its own under a notice, merges the entries the technician changed
// since the copy was loaded into the store, writes the file once, has the core load a
// changed refrigerant and pushes a changed measuring-card configuration to the V2 card
// (queued: a card that does not take it now gets it once it answers).
#pragma once

#include <QString>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cConfigurationWidget.h"
#include "orv_configFile.h"

class QPushButton;
class QStackedWidget;
class Tcm;
class OrvName;
class Choix_fluide;
class CompressorType;
class Reservoirs;
class Diamreservoir;
class Hreservoir;
class Colonne;
class Capteurhp;
class Mestare;
class Alarmeclassique;
class Etalonnage;
class Reglageinstallation;
class Iinstallation;
class Sousrefoidisseur;
class Sensstat;
class Enregistrement;

class cConfWizard : public cConfigurationWidget {
  Q_OBJECT

public:
  explicit cConfWizard(QWidget* parent = nullptr);
  ~cConfWizard() override;

  // The refrigerant names for the refrigerant page, in list order.
  void setFLuidsList(std::vector<std::string>& names);

public slots:
  void OnBtnNext();
  void OnBtnPrev();
  void OnBtnCancel();
  void OnBtnFinish();
  void OnStackIndexChanged(int aIndex);
  void OnEnabledNextBtn(bool aEnabled);
  // Copies section "General" (and "Module_Mesure_V2" for a V2 card) of the store into the
  // private copy: 0 when everything was copied, 1 when something was missing.
  int loadAllConfig();

signals:
  void OnBtnCancelSignal();
  void OnBtnFinishSignal();
  void emitOnCalibPressV1();

protected:
  void showEvent(QShowEvent* e) override;

private:
  template <typename Page>
  Page* addPage(Page* page);
  // Adds the copy's entries not noted yet to loadedEntries.
  void noteLoadedEntries(bool fromStore);
  void stampFirstCommissioning();
  // Whether the finish may have something for the V2 card: a card entry the technician
  // changed, or a push of the card's section that has not reached it yet.
  bool cardMayBeSent(const orv_configFile::SectionList& sections) const;
  // The finish's work in its own thread, on copies of the wizard's entries: it never
  // touches the wizard, which the main window may delete meanwhile.
  struct FinishWork;
  struct FinishDone;
  // Stores every entry the technician changed since the copy was loaded and whose text
  // differs in the store, and writes its file, as one change (the other entries keep what
  // the store holds); then has the core load a changed refrigerant, keeps the copies in
  // "/usr/share/" and queues the card's push of a changed (or still pending) section,
  // which a connected card takes at once.
  static FinishDone storeLoadAndPush(const FinishWork& work);
  // The boxes of the finish's outcome, then the closing box and the leave.
  void finishDone(const FinishDone& done);
  // The closing box, then the leave unless the wizard went while the box waited.
  void closeAfterFinish(const FinishDone& done);
  // "Fin de configuration", or, when the refrigerant was refused, the box that says so and
  // names the one in force, with the same advice.
  static void showClosingBox(const FinishDone& done);

  orv_configFile* wizardConfig;
  // The copy's entries as loaded from the store, and the defaults its pages put in as they
  // were built, by section and keyword: an entry whose value still reads so is no change of
  // the technician's.
  struct LoadedEntry {
    std::string value;
    bool fromStore;  // else a page's default for a key the store had no value for
  };
  std::map<std::pair<std::string, std::string>, LoadedEntry> loadedEntries;
  QStackedWidget* pageStack;
  QPushButton* cancelButton;
  QPushButton* prevButton;
  QPushButton* nextButton;
  QPushButton* finishButton;

  Tcm* tcmPage = nullptr;
  OrvName* orvNamePage = nullptr;
  Choix_fluide* fluidPage = nullptr;
  CompressorType* compressorPage = nullptr;
  Reservoirs* reservoirsPage = nullptr;
  Diamreservoir* diameterPage = nullptr;
  Hreservoir* heightPage = nullptr;
  Colonne* columnPage = nullptr;
  Capteurhp* hpSensorPage = nullptr;
  Mestare* tarePage = nullptr;
  Alarmeclassique* lowLevelPage = nullptr;
  Etalonnage* pt100Page = nullptr;
  Reglageinstallation* setPointsPage = nullptr;
  Iinstallation* volumesPage = nullptr;
  Sousrefoidisseur* subcoolerPage = nullptr;
  Sensstat* sensitivityPage = nullptr;
  Enregistrement* savingPage = nullptr;

  bool nextAllowed;  // the one Next flag of all the pages
  int cardType;
};

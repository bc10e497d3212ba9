// The server address dialog of the network page: one field holding the current address,
// the row of the host key the device trusts for that address with its forget button, the
// on-screen keyboard on its digits, "Annuler" and "Mise a Jour". The dialog only passes on
// the typed text and the forget request; the page decides, reads and writes.
#pragma once

#include <QDialog>
#include <QString>

#include <memory>

#include "ServerHostKeys.h"

class ZuvVirtualKeyboard;

namespace Ui {
class changeSrvIpDialog;
}

class changeSrvIpDialog : public QDialog {
  Q_OBJECT

 public:
  changeSrvIpDialog(QWidget* parent, QString currentAddress);
  ~changeSrvIpDialog() override;

 signals:
  void emit_SendNewIP(QString newAddress);
  // "Oublier la clé" tapped: the page asks for a confirmation, then forgets the key.
  void emit_ForgetHostKey();

 public slots:
  void slotSendIP();
  // The key row while the page reads the key.
  void showHostKeyReading();
  // The key row: the key pinned for the address (empty type for none: nothing to forget),
  // the fingerprint of a key a server there offered in vain (empty for none) and how far
  // the pins file can be believed (a file no longer read can be written anew by a forget).
  void showHostKey(const QString& type, const QString& fingerprint, const QString& refused,
                   ServerHostKeys::FileState pinsFile = ServerHostKeys::FileState::Intact);

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void showKeyRow();

  std::unique_ptr<Ui::changeSrvIpDialog> ui;
  ZuvVirtualKeyboard* keyboard;
  bool keyRead = false;
  QString keyType, keyFingerprint, refusedFingerprint;
  ServerHostKeys::FileState pinsFileState = ServerHostKeys::FileState::Intact;
};

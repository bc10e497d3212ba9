/*
 * Shows the server address for editing above a digits-only keyboard, and a host key row rebuilt
 * from the state the page last reported: reading, the pinned key and fingerprint, a refused
 * fingerprint, and the pins file's state. Send passes the typed text on and closes; forget is
 * forwarded as a signal.
 */
#include "changeSrvIpDialog.h"

#include <QEvent>

#include "ZuvVirtualKeyboard.h"
#include "ui_changeSrvIpDialog.h"

changeSrvIpDialog::changeSrvIpDialog(QWidget* parent, QString currentAddress)
    : QDialog(parent), ui(new Ui::changeSrvIpDialog) {
  ui->setupUi(this);
  ui->lineEdit_SrvIP_0->setText(currentAddress);
  keyboard = new ZuvVirtualKeyboard(this);
  keyboard->setObjectName(QStringLiteral("keyboard"));
  keyboard->setMinimumSize(260, 120);
  keyboard->setDisplayNumber();  // addresses are digits and dots
  ui->verticalLayout_keyboard->addWidget(keyboard);
  connect(ui->pushButton_ANNULER, SIGNAL(clicked()), this, SLOT(close()));
  connect(ui->pushButton_SEND, SIGNAL(clicked()), this, SLOT(slotSendIP()));
  connect(ui->pushButton_forgetKey, SIGNAL(clicked()), this, SIGNAL(emit_ForgetHostKey()));
  // keyRead is false here, so the row reads as in progress and forget stays disabled until
  // showHostKey is called.
  showKeyRow();
  // The keyboard's keys go to the focus widget.
  ui->lineEdit_SrvIP_0->setFocus();
}

changeSrvIpDialog::~changeSrvIpDialog() { delete keyboard; }

// The text goes out unchecked; the page decides whether to use it.
void changeSrvIpDialog::slotSendIP() {
  emit emit_SendNewIP(ui->lineEdit_SrvIP_0->text());
  close();
}

void changeSrvIpDialog::showHostKeyReading() {
  // Clears only the read flag: the previous key stays stored but is not shown, and forget is
  // disabled until the next showHostKey.
  keyRead = false;
  showKeyRow();
}

void changeSrvIpDialog::showHostKey(const QString& type, const QString& fingerprint,
                                    const QString& refused, ServerHostKeys::FileState pinsFile) {
  keyRead = true;
  keyType = type;
  keyFingerprint = fingerprint;
  refusedFingerprint = refused;
  pinsFileState = pinsFile;
  showKeyRow();
}

void changeSrvIpDialog::showKeyRow() {
  QString text;
  if (!keyRead)
    text = tr("Clé du serveur : lecture...");
  else if (keyType.isEmpty())
    text = tr("Clé du serveur : aucune retenue");
  else
    text = tr("Clé du serveur : %1").arg(keyType) + QLatin1Char('\n') + keyFingerprint;
  // A refused fingerprint is added whether or not a key is pinned.
  if (keyRead && !refusedFingerprint.isEmpty())
    text += QLatin1Char('\n') + tr("Refusée : %1").arg(refusedFingerprint);
  // For example, with no key pinned and the pins file Unknown, the row warns that no new server is
  // admitted and forget stays enabled.
  const bool unreadable = keyRead && pinsFileState == ServerHostKeys::FileState::Unknown;
  if (unreadable)
    text += QLatin1Char('\n') + tr("Fichier des clés illisible : aucun nouveau serveur admis");
  else if (keyRead && pinsFileState == ServerHostKeys::FileState::CopyInUse)
    text += QLatin1Char('\n') + tr("Fichier des clés endommagé : sa copie est utilisée");
  ui->label_hostKey->setText(text);
  // Forgetting also writes the keys still known into a sound file.
  ui->pushButton_forgetKey->setEnabled(keyRead && (!keyType.isEmpty() || unreadable));
}

void changeSrvIpDialog::changeEvent(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) {
    const QString typed = ui->lineEdit_SrvIP_0->text();
    ui->retranslateUi(this);
    ui->lineEdit_SrvIP_0->setText(typed);  // the form's text must not replace the address
    // retranslateUi also resets the key label, so showKeyRow rebuilds it in the new language.
    showKeyRow();
  }
  QDialog::changeEvent(e);
}

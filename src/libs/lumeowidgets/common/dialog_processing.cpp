/*
 * Shows an animation with one line of text and folds a Cancel row in and out by changing the
 * dialog's height. The progress and text setters meet in setTextLabelValue() and
 * setShowOrHideCancelButtonFormSize(), and m_cancelShown records whether the row is unfolded,
 * independently of whether the dialog is on screen. A click on Cancel asks for confirmation and
 * then merely emits cancelClicked; stopping the work and hiding the dialog is left to the owner.
 */
#include "dialog_processing.h"

#include <QVariant>

#include "custommegbox.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

Dialog_Processing::Dialog_Processing(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    resize(kBaseWidth, 90);
    setContentsMargins(0, 10, 0, 0);

    m_pictureLabel = new QLabel(this);
    m_pictureLabel->setFixedSize(90, 70);
    m_movie = new QMovie(QStringLiteral(":Resource/Images/Processing/wait.gif"), QByteArray(), this);
    m_pictureLabel->setMovie(m_movie);
    m_movie->start();
    m_textLabel = new QLabel(this);
    m_textLabel->setFixedHeight(70);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    setProperty("isLumeo", true);
    setProperty("isProcessing", true);

    m_cancelButton = new QPushButton(this);
    m_cancelButton->setFixedSize(75, 30);

    auto *pictureRow = new QHBoxLayout;
    pictureRow->setContentsMargins(0, 0, 0, 0);
    pictureRow->addStretch();
    pictureRow->addWidget(m_pictureLabel);
    pictureRow->addWidget(m_textLabel);
    pictureRow->addStretch();
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 20, 0);
    buttonRow->addStretch();
    buttonRow->addWidget(m_cancelButton);
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addLayout(pictureRow);
    main->addLayout(buttonRow);

    m_cancelButton->setProperty("isLumeo", true);
    m_cancelButton->setProperty("isActiveButton", true);
    m_cancelButton->setText(tr("Cancel"));
    connect(m_cancelButton, &QPushButton::clicked, this, &Dialog_Processing::on_pushButton_Cancel_clicked);
    // The height without the Cancel row, to which folding returns.
    m_baseHeight = height();
    m_cancelButton->QWidget::hide();

    if (QDesktopWidget *desktop = QApplication::desktop()) {
        // String-based connections are matched at run time, so renaming one of these slots breaks
        // them without a compile error.
        connect(desktop, SIGNAL(screenCountChanged(int)), this, SLOT(onScreenCountChanged(int)));
        connect(desktop, SIGNAL(workAreaResized(int)), this, SLOT(onScreenCountChanged(int)));
        connect(desktop, SIGNAL(primaryScreenChanged()), this, SLOT(onPrimaryScreenChanged()));
    }
}

Dialog_Processing::~Dialog_Processing()
{
    if (QDesktopWidget *desktop = QApplication::desktop()) {
        disconnect(desktop, SIGNAL(screenCountChanged(int)), this, SLOT(onScreenCountChanged(int)));
        disconnect(desktop, SIGNAL(workAreaResized(int)), this, SLOT(onScreenCountChanged(int)));
        disconnect(desktop, SIGNAL(primaryScreenChanged()), this, SLOT(onPrimaryScreenChanged()));
    }
}

QString Dialog_Processing::text() const
{
    return m_textLabel->text();
}

void Dialog_Processing::updataLangrage()
{
    m_cancelButton->setText(tr("Cancel"));
}

void Dialog_Processing::setProcessValue(int value)
{
    m_processValue = value;
    m_textLabel->setText(QString::number(value) + QStringLiteral("%"));
    updataLangrage();
}

// The value is shown as given, without a range check: 42 with "Loading" gives "Loading (42%)".
void Dialog_Processing::setProcessValue(int value, QString text, bool showCancel)
{
    updataLangrage();
    m_processValue = value;
    setTextLabelValue(text + QStringLiteral(" (") + QString::number(value) + QStringLiteral("%)"));
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setTextLabelValue(QString text)
{
    updataLangrage();
    // The picture label is fixed at 90, so this is the text width plus 120. A text 300 wide asks
    // for 420; one of 225 or less needs at most 345 and leaves the width as it is.
    const int needed = QFontMetrics(m_pictureLabel->font()).horizontalAdvance(text) + 210 - m_pictureLabel->width();
    if (needed > kBaseWidth)
        resize(needed, height());
    m_textLabel->setText(text);
}

void Dialog_Processing::setTextLabelValue(QString text, bool showCancel)
{
    setTextLabelValue(text);
    setShowOrHideCancelButtonFormSize(showCancel);
}

void Dialog_Processing::setShowOrHideCancelButtonFormSize(bool show)
{
    updataLangrage();
    // Repeated calls, such as one for each progress step, end here without resizing.
    if (show == m_cancelShown)
        return;
    if (show) {
        // Unfolded, the dialog is 90 + 30 + 10 = 130 high.
        resize(width(), m_baseHeight + m_cancelButton->height() + 10);
        m_cancelButton->show();
    } else {
        m_cancelButton->QWidget::hide();
        // Let the layout drop the row's minimum before shrinking.
        layout()->activate();
        resize(width(), m_baseHeight);
    }
    m_cancelShown = show;
}

// Ignored while the row is folded, so show the row first. The next text or progress update calls
// updataLangrage(), which puts the translated "Cancel" back.
void Dialog_Processing::setCancelButtonText(const QString &text)
{
    if (!m_cancelShown)
        return;
    m_cancelButton->setText(text);
    m_cancelButton->setToolTip(text);
}

// QWidget::hide() is not virtual, so a call through a QWidget or QDialog pointer bypasses this one
// and leaves the Cancel row unfolded.
void Dialog_Processing::hide()
{
    m_cancelButton->QWidget::hide();
    if (m_cancelShown) {
        updataLangrage();
        layout()->activate();
        resize(width(), m_baseHeight);
        m_cancelShown = false;
    }
    QDialog::hide();
}

void Dialog_Processing::on_pushButton_Cancel_clicked(bool)
{
    // Any answer other than 1 leaves the dialog as it was and sends nothing.
    if (CustomMegBox::questionMessageBox(this, tr("Tip"), tr("Do you want cancel?"), tr("Yes"), tr("No")) == 1)
        emit cancelClicked();
}

void Dialog_Processing::on_Dialog_Processing_accepted()
{
}

void Dialog_Processing::onScreenCountChanged(int)
{
    if (!isHidden())
        repaint(0, 0, width(), height());
}

void Dialog_Processing::onPrimaryScreenChanged()
{
    if (!isHidden())
        repaint(0, 0, width(), height());
}

void Dialog_Processing::keyPressEvent(QKeyEvent *event)
{
    // QDialog would reject and close on Escape; swallowing the key keeps the dialog up until its
    // owner hides it.
    if (event->key() == Qt::Key_Escape)
        return;
    // The modifiers are compared for equality, so Ctrl+Shift+C does not hide the dialog.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_C)
        hide();
    QDialog::keyPressEvent(event);
}

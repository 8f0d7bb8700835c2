/*
 * Lets the user give the selected device a custom model name and boot picture, checks both and
 * hands them on in a signal. The constructor builds a three-page stack whose tabs all go through
 * selectTab(), and showNeutralDialog() resets the fields for a new session. m_imagePath and
 * m_customImage describe the current picture: the path decides what is sent, the image supplies
 * the size that is checked. slot_applyData() checks readability, control data, model name, picture
 * format and picture size in that order, and emits only when all of them pass.
 */
#include "neutralsetdialog.h"

#include "custommegbox.h"
#include "titlebar.h"

#include <devicebookmodel.h>
#include <devicecontroldatamodel.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// Also serves as the mark for "no custom picture": slot_applyData() compares m_imagePath with this
// text and, on a match, skips the picture checks and sends an empty path.
const char *const NeutralSetDialog::kDefaultImagePath = ":/custom/Custom/bg_neutral_default.png";

namespace {

// Classic syntax: "_-+" is the range from '+' to '_', so every printable ASCII
// character but the double quote, the apostrophe, the braces and the bar.
const char *const kModelPattern = "^[ A-Za-z0-9`~!@#$%^&*()_-+=<>,.\\/]+$";

// Shared by the line edit's validator and isValidModelName(), so typing and the final check follow
// the same character set.
QRegExp modelExpression()
{
    return QRegExp(QString::fromLatin1(kModelPattern), Qt::CaseSensitive, QRegExp::RegExp);
}

// A file address names a local file; any other text is a path as it stands (a Linux
// path may hold colons).
QString localPath(const QString &path)
{
    const QUrl url(path);
    return url.isLocalFile() ? url.toLocalFile() : path;
}

QLabel *greyLabel(QWidget *parent, QSize size)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setProperty("graytip", true);
    return label;
}

} // namespace

NeutralSetDialog::NeutralSetDialog(QWidget *parent)
    : FramelessDialog(parent)
{
    setFixedSize(795, 262);
    setObjectName(QStringLiteral("NeutralSetDialog"));
    // Modality has to be set before the dialog is shown, and the constructor ends by calling
    // show().
    setAttribute(Qt::WA_ShowModal, true);
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);

    m_titleBar->setTitleButtonVisible(Bx::Widgets::TitleBar::MenuButton, false);
    m_titleBar->setObjectName(QStringLiteral("TitleBar"));
    m_titleBar->setTitle(tr("中性设置"));
    QDialog::setWindowTitle(tr("中性设置"));
    if (m_btnCancel)
        m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton)->setObjectName(QStringLiteral("CloseButton"));
    m_titleBar->getTitleVBarMainLayout()->setContentsMargins(10, 0, 0, 0);
    m_titleBar->setFixedHeight(30);
    m_defaultBackgroundColor = m_defaultNormalBackgroungColor;
    m_bottomWidget->setProperty("isLumeo", true);
    m_bottomWidget->setProperty("isUpgradeBottom", true);
    m_bottomWidget->setFixedHeight(50);
    m_btnOk->setText(tr("确定"));
    m_btnOk->setFixedSize(75, 30);
    m_btnOk->setProperty("isLumeo", true);
    m_btnOk->setProperty("isActiveButton", true);
    m_btnCancel->setText(tr("取消"));
    m_btnCancel->setFixedSize(75, 30);
    m_btnCancel->setProperty("isLumeo", true);
    m_btnCancel->setProperty("isNormalButton", true);
    connect(m_btnOk, &QPushButton::clicked, this, &NeutralSetDialog::slot_applyData);
    connect(m_btnCancel, &QPushButton::clicked, this, &NeutralSetDialog::slot_closeDialog);
    // Drops whatever connections the close button already has to this dialog, so that a click
    // reaches slot_closeDialog() alone and is not handled twice.
    disconnect(m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton), nullptr, this, nullptr);
    connect(m_titleBar->titleButton(Bx::Widgets::TitleBar::CloseButton), &QToolButton::clicked, this,
            &NeutralSetDialog::slot_closeDialog);

    auto *center = new QWidget(this);
    center->setProperty("centerWidget", true);
    auto *centerLayout = new QVBoxLayout(center);
    centerLayout->setContentsMargins(31, 30, 0, 0);

    // Company row; the two hidden radios form a group of their own.
    m_companyLabel = new QLabel(center);
    m_companyLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_companyLabel->setFixedSize(80, 20);
    m_customRadio = new QRadioButton(center);
    m_customRadio->setChecked(true);
    m_defaultRadio = new QRadioButton(this);
    m_neutralRadio = new QRadioButton(this);
    m_defaultRadio->hide();
    m_neutralRadio->hide();
    // Auto-exclusion would reach the custom radio through the child tree; the hidden
    // pair is a group of its own.
    auto *customGroup = new QButtonGroup(this);
    // Being alone in an exclusive group, this radio stays checked whichever of the hidden two is
    // selected, and a click cannot clear it.
    customGroup->addButton(m_customRadio);
    auto *hiddenGroup = new QButtonGroup(this);
    hiddenGroup->addButton(m_defaultRadio);
    hiddenGroup->addButton(m_neutralRadio);
    for (QRadioButton *radio : {m_customRadio, m_defaultRadio, m_neutralRadio}) {
        radio->setProperty("isLumeo", true);
        // clicked fires for user clicks but not for setChecked(), so setRadioChecked() does not
        // resize the dialog.
        connect(radio, &QRadioButton::clicked, this, &NeutralSetDialog::slot_customClicked);
    }
    auto *companyRow = new QHBoxLayout;
    companyRow->setSpacing(10);
    companyRow->addWidget(m_companyLabel);
    companyRow->addWidget(m_customRadio);
    companyRow->addStretch();
    centerLayout->addLayout(companyRow);
    auto *tipRow = new QHBoxLayout;
    tipRow->addSpacing(90);
    m_companyTip = greyLabel(center, QSize(500, 20));
    tipRow->addWidget(m_companyTip);
    tipRow->addStretch();
    centerLayout->addLayout(tipRow);
    centerLayout->addSpacing(20);

    m_border = new QFrame(center);
    m_border->setProperty("customBorderWid", true);
    m_border->setFixedSize(650, 350);
    auto *borderLayout = new QVBoxLayout(m_border);
    borderLayout->setContentsMargins(0, 0, 0, 0);
    auto *tabs = new QFrame(m_border);
    tabs->setProperty("customFrame", true);
    tabs->setFixedSize(650, 40);
    auto *tabLayout = new QHBoxLayout(tabs);
    tabLayout->setContentsMargins(2, 0, 0, 0);
    tabLayout->setSpacing(15);
    m_tabDevice = new QPushButton(tabs);
    m_tabPicture = new QPushButton(tabs);
    m_tabAbout = new QPushButton(tabs);
    m_tabDevice->setProperty("left", true);
    m_tabPicture->setProperty("mid", false);
    m_tabAbout->setProperty("right", false);
    for (QPushButton *tab : {m_tabDevice, m_tabPicture, m_tabAbout}) {
        tab->setFixedSize(100, 32);
        tabLayout->addWidget(tab);
    }
    // The tab button is hidden but its page is still added to the stack, so index 2 stays valid
    // for selectTab().
    m_tabAbout->hide();
    tabLayout->addStretch();
    connect(m_tabDevice, &QPushButton::clicked, this, &NeutralSetDialog::slot_devInfoClicked);
    connect(m_tabPicture, &QPushButton::clicked, this, &NeutralSetDialog::slot_startViewClicked);
    connect(m_tabAbout, &QPushButton::clicked, this, &NeutralSetDialog::slot_aboutUsClicked);
    // Pages are addressed by number, and the order of the addWidget() calls below sets it: 0
    // device information, 1 boot picture, 2 about us. It must match the tabs array in selectTab().
    m_stack = new QStackedWidget(m_border);
    m_stack->setFixedWidth(650);
    borderLayout->addWidget(tabs);
    borderLayout->addWidget(m_stack);
    centerLayout->addWidget(m_border);
    centerLayout->addStretch();

    // Page 0: device information.
    auto *page0 = new QWidget;
    page0->setFixedSize(650, 430);
    auto *p0 = new QVBoxLayout(page0);
    p0->setSpacing(0);
    p0->addSpacing(8);
    auto *header = new QHBoxLayout;
    header->addSpacing(11);
    m_modelHeader = new QLabel(page0);
    m_modelHeader->setFixedSize(200, 26);
    m_customHeader = new QLabel(page0);
    m_customHeader->setFixedSize(200, 26);
    m_customHeader->setProperty("isLumeo", true);
    header->addWidget(m_modelHeader);
    header->addSpacing(20);
    header->addWidget(m_customHeader);
    header->addStretch();
    p0->addLayout(header);
    p0->addSpacing(8);
    auto *edits = new QHBoxLayout;
    edits->addSpacing(11);
    m_deviceEdit = new QLineEdit(page0);
    m_deviceEdit->setReadOnly(true);
    m_deviceEdit->setFixedSize(200, 30);
    m_customEdit = new QLineEdit(page0);
    m_customEdit->setFixedSize(350, 30);
    // The limit also cuts text set by code, so a longer device name put here by
    // showNeutralDialog() keeps its first 20 characters.
    m_customEdit->setMaxLength(kMaxModelLength);
    // The line edit owns the validator. It filters typing only; text placed with setText() stays
    // even when it does not match, which is why slot_applyData() checks the name again.
    m_customEdit->setValidator(new QRegExpValidator(modelExpression(), m_customEdit));
    for (QLineEdit *edit : {m_deviceEdit, m_customEdit}) {
        edit->setProperty("isLumeo", true);
        edit->setProperty("isEditBackground", true);
    }
    edits->addWidget(m_deviceEdit);
    edits->addSpacing(15);
    edits->addWidget(m_customEdit);
    edits->addStretch();
    p0->addLayout(edits);
    p0->addStretch();
    m_noteLabel = greyLabel(page0, QSize(32, 22));
    m_noteText = greyLabel(page0, QSize(453, 26));
    p0->addWidget(m_noteLabel);
    p0->addWidget(m_noteText);
    p0->addStretch();
    m_stack->addWidget(page0);

    // Page 1: boot picture.
    auto *page1 = new QWidget;
    page1->setFixedSize(650, 430);
    auto *p1 = new QHBoxLayout(page1);
    p1->setContentsMargins(20, 0, 0, 0);
    p1->setSpacing(38);
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addSpacing(15);
    auto *previewArea = new QWidget(page1);
    previewArea->setFixedSize(300, 250);
    // The holder paints the default picture. The label of the same size on top of it shows a
    // chosen file through its own border image and is otherwise transparent.
    previewArea->setStyleSheet(QStringLiteral("QWidget{border-image:url(\"%1\")}").arg(QLatin1String(kDefaultImagePath)));
    auto *previewLayout = new QVBoxLayout(previewArea);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    m_preview = new QLabel(previewArea);
    m_preview->setFixedSize(300, 250);
    setPreviewStyle(QStringLiteral("QLabel{background:transparent;}"));
    previewLayout->addWidget(m_preview);
    left->addWidget(previewArea);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    right->setSpacing(0);
    right->addSpacing(15);
    m_pictureNote = greyLabel(page1, QSize(40, 22));
    m_pictureNoteText = greyLabel(page1, QSize(300, 22));
    m_requirements = greyLabel(page1, QSize(60, 22));
    m_bmpOnly = greyLabel(page1, QSize(281, 22));
    m_sizeLabel = greyLabel(page1, QSize(150, 22));
    right->addWidget(m_pictureNote);
    right->addWidget(m_pictureNoteText);
    right->addSpacing(40);
    right->addWidget(m_requirements);
    right->addWidget(m_bmpOnly);
    right->addSpacing(2);
    right->addWidget(m_sizeLabel);
    right->addSpacing(20);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(20);
    m_chooseButton = new QPushButton(page1);
    m_chooseButton->setFixedSize(88, 32);
    m_resetButton = new QPushButton(page1);
    m_resetButton->setFixedSize(58, 32);
    for (QPushButton *button : {m_chooseButton, m_resetButton}) {
        button->setProperty("isLumeo", true);
        button->setProperty("isNormalButton", true);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    connect(m_chooseButton, &QPushButton::clicked, this, &NeutralSetDialog::slot_chooseFile);
    connect(m_resetButton, &QPushButton::clicked, this, &NeutralSetDialog::slot_resetImage);
    right->addLayout(buttons);
    right->addStretch();
    p1->addLayout(left);
    p1->addLayout(right);
    p1->addStretch();
    m_stack->addWidget(page1);

    // Page 2: about us; nothing reads its check box.
    auto *page2 = new QFrame;
    page2->setProperty("aboutuswid", true);
    page2->setFixedSize(650, 200);
    auto *p2 = new QVBoxLayout(page2);
    p2->setContentsMargins(20, 10, 0, 0);
    m_showAbout = new QCheckBox(page2);
    m_showAbout->setFixedSize(200, 30);
    m_showAbout->setProperty("isLumeo", true);
    p2->addWidget(m_showAbout);
    p2->addStretch();
    m_stack->addWidget(page2);

    auto *main = new QVBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    main->addWidget(center);
    setLayout(main);

    // The texts, also when the device has no control data yet.
    const QString sizeText = currentSizeText();
    m_companyLabel->setText(tr("公司信息:"));
    m_customRadio->setText(tr("定制"));
    m_defaultRadio->setText(tr("出厂默认"));
    m_neutralRadio->setText(tr("中性"));
    m_companyTip->setText(tr("公司信息包括LOGO、公司名称、公司官网、公司邮箱"));
    m_tabDevice->setText(tr("设备信息"));
    m_tabPicture->setText(tr("开机画面"));
    m_tabAbout->setText(tr("关于我们"));
    m_modelHeader->setText(tr("设备型号"));
    m_customHeader->setText(tr("定制型号"));
    m_customEdit->setPlaceholderText(tr("请输入定制型号"));
    m_noteLabel->setText(tr(" 注意："));
    m_noteText->setText(tr(" 1、设备型号仅支持中英文数字及ASCII码字符，字符长度不超过20个字符"));
    m_pictureNote->setText(tr("注意："));
    m_pictureNoteText->setText(tr("若不修改则显示默认开机画面"));
    m_requirements->setText(tr("上传要求"));
    m_bmpOnly->setText(tr("1、支持BMP格式的图片"));
    m_sizeLabel->setText(tr("2、尺寸：") + sizeText);
    m_chooseButton->setText(tr("重新上传"));
    m_resetButton->setText(tr("重置"));
    m_showAbout->setText(tr("显示关于信息"));
    show();
}

QString NeutralSetDialog::currentSizeText() const
{
    // The first device in the selection stands for all of them. getCurSelDevice() is dereferenced
    // directly, so a current selection must exist whenever this runs, including during
    // construction.
    auto *book = StateModel::DeviceBookModel::getInstance();
    const auto &devices = book->getCurSelDevice()->getDeviceData();
    QString text;
    if (!devices.isEmpty())
        text = book->customSize(devices.first());
    // "320*240" covers both an empty device list and a device without a size text, and equals the
    // fallback in expectedSize().
    return text.isEmpty() ? QStringLiteral("320*240") : text;
}

bool NeutralSetDialog::firstDeviceHasControlData() const
{
    // True only if the selection holds a device and control data is found for the first one.
    // slot_applyData() and reTranslateUI() both stop without it.
    const auto &devices = StateModel::DeviceBookModel::getInstance()->getCurSelDevice()->getDeviceData();
    return !devices.isEmpty()
           && StateModel::DeviceControlDataModel::getInstance()->findDeviceControlData(devices.first()) != nullptr;
}

QSize NeutralSetDialog::expectedSize(const QString &sizeText)
{
    // For "480*320" the asterisk is at 3, so left(3) gives 480 and mid(4) gives 320. An empty text
    // has no asterisk either. A half that is not a number becomes 0.
    const int star = sizeText.indexOf(QLatin1Char('*'));
    if (sizeText.isEmpty() || star < 0)
        return QSize(320, 240);
    return QSize(sizeText.left(star).toInt(), sizeText.mid(star + 1).toInt());
}

bool NeutralSetDialog::isValidModelName(const QString &name)
{
    // Acceptable means the whole text matches; a partial match is not enough. The pattern needs at
    // least one character, so an empty name returns false here, and slot_applyData() has to let it
    // through separately.
    QRegExpValidator validator(modelExpression());
    // validate() takes its text by non-const reference, so it works on a copy.
    QString copy = name;
    int pos = 0;
    return name.size() <= kMaxModelLength && validator.validate(copy, pos) == QValidator::Acceptable;
}

void NeutralSetDialog::setPreviewStyle(const QString &style)
{
    m_preview->setStyleSheet(style);
    m_preview->setStyle(QApplication::style());
}

void NeutralSetDialog::setImagePath(const QString &path)
{
    // The path is kept as given, possibly a file address, while the image is loaded from the
    // converted form. slot_applyData() therefore converts m_imagePath again before opening it.
    m_imagePath = path;
    m_customImage = QImage(localPath(path));
}

void NeutralSetDialog::showNeutralDialog()
{
    // m_deviceName must be set before this call. It fills both fields, so accepting the dialog
    // unchanged sends the device name, cut to 20 characters, as the model.
    m_deviceEdit->setText(m_deviceName);
    m_customEdit->setText(m_deviceName);
    // Forgets a picture chosen in an earlier session; otherwise the next OK would send it again.
    setImagePath(QString::fromLatin1(kDefaultImagePath));
    m_defaultRadio->setChecked(true);
    selectTab(0);
    m_stack->setFixedHeight(320);
    setPreviewStyle(QStringLiteral("QLabel{background:transparent;border-image:null;}"));
    show();
}

void NeutralSetDialog::slot_customClicked()
{
    if (m_customRadio->isChecked()) {
        setFixedSize(750, 580);
        // Keeps the horizontal position but puts the dialog at a fixed height on the screen, so
        // the taller layout starts higher up than the compact one.
        move(x(), 200);
        m_border->show();
    } else {
        setFixedSize(750, 262);
        move(x(), 400);
        m_border->hide();
    }
}

void NeutralSetDialog::selectTab(int page)
{
    // The stack is lower than pages 0 and 1 were built, so that it fits below the tab strip inside
    // the 350 pixel border frame.
    m_stack->setFixedHeight(320);
    m_stack->setCurrentIndex(page);
    QPushButton *tabs[] = {m_tabDevice, m_tabPicture, m_tabAbout};
    for (int i = 0; i < 3; ++i) {
        // Exactly one tab carries a true "custombtn". Style sheet rules that depend on a property
        // are not evaluated again when it changes, so each button is unpolished and polished to
        // pick up the new value.
        tabs[i]->setProperty("custombtn", i == page);
        tabs[i]->style()->unpolish(tabs[i]);
        tabs[i]->style()->polish(tabs[i]);
    }
    // Replaces the height of 262 from the constructor; the tabbed area needs the full 580. The
    // width is left as it was.
    setFixedHeight(580);
}

void NeutralSetDialog::slot_devInfoClicked()
{
    selectTab(0);
}

void NeutralSetDialog::slot_startViewClicked()
{
    selectTab(1);
}

void NeutralSetDialog::slot_aboutUsClicked()
{
    selectTab(2);
}

void NeutralSetDialog::slot_chooseFile()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Open Image"), QStringLiteral("./"), tr("Images (*.bmp)"));
    // An empty path means the user cancelled; the earlier picture and preview stay.
    if (path.isEmpty())
        return;
    // Only the choice is recorded here. A file that cannot be decoded is accepted for now and
    // leaves m_customImage null, with size 0 x 0; its format and size are judged in
    // slot_applyData().
    m_imagePath = path;
    setPreviewStyle(QStringLiteral("QLabel{background:transparent;border-image:url(\"%1\")}").arg(path));
    m_customImage = QImage(path);
}

void NeutralSetDialog::slot_resetImage()
{
    setPreviewStyle(QStringLiteral("QLabel{background:transparent;border-image:null;}"));
    // Restoring the default path is what makes the next OK send no picture. Clearing the preview
    // alone would leave the old file selected.
    setImagePath(QString::fromLatin1(kDefaultImagePath));
}

void NeutralSetDialog::slot_closeDialog()
{
    close();
}

void NeutralSetDialog::refuse(const QString &text)
{
    CustomMegBox::waringMessageBox(nullptr, tr("提示"), text, tr("确定"));
}

void NeutralSetDialog::slot_applyData()
{
    // Compared before any conversion, because the mark is the resource path exactly as
    // setImagePath() stored it.
    const bool isDefault = m_imagePath == QLatin1String(kDefaultImagePath);
    const QString path = isDefault ? m_imagePath : localPath(m_imagePath);

    // Opened only to learn whether the file can be read; the default resource path passes this way
    // too. On failure the dialog stays open and nothing is emitted.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    file.close();
    // Without control data there is no target for the upload, so the handler returns before it
    // judges the input.
    if (!firstDeviceHasControlData())
        return;

    const QString model = m_customEdit->text();
    // An empty model goes out as it is; any other must pass the validator whole.
    if (!model.isEmpty() && !isValidModelName(model)) {
        refuse(tr("定制型号不正确！"));
        return;
    }
    if (!isDefault) {
        // The size is read from the device at this moment, not from the label, so the check
        // follows the current selection.
        const QSize expected = expectedSize(currentSizeText());
        // The device takes the file as it is: it must be a BMP by content, not by name.
        if (QImageReader(path).format() != "bmp") {
            refuse(tr("图片格式不正确！"));
            return;
        }
        // Both sides must match exactly, as nothing is scaled: a 320 x 240 picture is refused for
        // "480*320". What is measured is m_customImage, which setCustomImage() can replace without
        // changing m_imagePath.
        if (m_customImage.width() != expected.width() || m_customImage.height() != expected.height()) {
            refuse(tr("图片大小不正确！"));
            return;
        }
    }
    // Opened once more right before the signal. If the file has gone since the first test, the
    // dialog hides with nothing emitted.
    if (file.open(QIODevice::ReadOnly)) {
        file.close();
        // An empty path tells the receiver that the default picture stays. A name that got this
        // far holds printable ASCII only, so toLatin1() loses nothing, and an empty name gives an
        // empty array.
        emit signal_uploadCustom(isDefault ? QString() : path, model.toLatin1());
    }
    hide();
}

void NeutralSetDialog::setRadioChecked(int mode)
{
    // Erro_Mode and any number outside the enum end in the last branch, the neutral radio.
    if (mode == custome_Mode)
        m_customRadio->setChecked(true);
    else if (mode == Default_Mode)
        m_defaultRadio->setChecked(true);
    else
        m_neutralRadio->setChecked(true);
}

void NeutralSetDialog::setCustomImage(QImage image)
{
    m_customImage = image;
}

void NeutralSetDialog::addAboutUsItem(QString name, QString describ)
{
    Q_UNUSED(name)
    Q_UNUSED(describ)
    // No about-us page list is placed; without one there is nothing to add to.
}

void NeutralSetDialog::clearAboutUsList()
{
}

void NeutralSetDialog::reTranslateUI()
{
    // Without control data the texts set by the constructor stay, whatever the new language is.
    if (!firstDeviceHasControlData())
        return;
    m_titleBar->setTitle(tr("中性设置"));
    m_btnOk->setText(tr("确定"));
    m_btnCancel->setText(tr("取消"));
    // The company row keeps its source texts on a language change.
    m_companyLabel->setText(QStringLiteral("公司信息:"));
    m_defaultRadio->setText(QStringLiteral("出厂默认"));
    m_customRadio->setText(QStringLiteral("定制"));
    m_neutralRadio->setText(QStringLiteral("中性"));
    m_companyTip->setText(tr("公司信息包括LOGO、公司名称、公司官网、公司邮箱"));
    m_tabDevice->setText(tr("设备信息"));
    m_tabPicture->setText(tr("开机画面"));
    m_tabAbout->setText(tr("关于我们"));
    m_modelHeader->setText(tr("设备型号"));
    m_customHeader->setText(tr("定制型号"));
    m_customEdit->setPlaceholderText(tr("请输入定制型号"));
    m_noteLabel->setText(tr(" 注意："));
    m_noteText->setText(tr(" 1、设备型号仅支持中英文数字及ASCII码字符，字符长度不超过20个字符"));
    m_pictureNote->setText(tr("注意："));
    m_pictureNoteText->setText(tr("若不修改则显示默认开机画面"));
    m_requirements->setText(tr("上传要求"));
    m_bmpOnly->setText(tr("1、支持BMP格式的图片"));
    // Reads the size again, so the label also follows a change of the selected device.
    m_sizeLabel->setText(tr("2、尺寸：") + currentSizeText());
    m_chooseButton->setText(tr("重新上传"));
    m_resetButton->setText(tr("重置"));
    m_showAbout->setText(tr("显示关于信息"));
}

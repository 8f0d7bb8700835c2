/*
 * Builds the editor window and turns its text into a picture. Each format control ends in a slot
 * that merges its change into the whole preview document, while the choices themselves stay in
 * m_rememberedSize, m_fontColor and the checked state of the three style actions. Sending takes
 * only the plain text from the document and builds the font from the controls, so preview and
 * controls must be changed together. Widgets, actions, connections and the first page have to be
 * created in that order, because the formatting slots use all of them.
 */
#include "exporttextimage.h"

#include "config.h"
#include "internal/textimagerenderer.h"
#include "notepad.h"

#include <comboboxex.h>
#include <custommegbox.h>
#include <scrollbarex.h>

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
const char kToolBarIcons[] = ":/Resource/Images/ToolBar/AdditionalFunction/TextExport/";
// The tool bar's own drop-down arrows; the disabled one is the common box's.
const char kToolBarComboNormal[] = ":/Resource/Images/globalResource/combBox/toolBarComboBox_normal.png";
const char kToolBarComboDown[] = ":/Resource/Images/globalResource/combBox/toolBarComboBox_down.png";
// The default of the standard colour names, used when a colour matches none of them.
constexpr int kBlackIndex = 7;
// Weights on the scale where QFont::Normal is 50 and QFont::Bold is 75; the preview and the sent
// font share them.
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;
// setTextInfo checks Bold from this weight on.
constexpr int kBoldFrom = 57;

QIcon toolIcon(const char *name) { return QIcon(QString::fromLatin1(kToolBarIcons) + QLatin1String(name)); }

// Names that are no declared property become dynamic properties, which style sheet selectors can
// match. Qt does not restyle a widget by itself when such a property changes after it was
// polished.
void mark(QWidget *w, std::initializer_list<const char *> properties)
{
    for (const char *p : properties)
        w->setProperty(p, true);
}
} // namespace

ExportTextImage::ExportTextImage(Config *settings, bool singleLine, QWidget *parent)
    : QMainWindow(parent)
    , m_owner(parent)
    , m_singleLine(singleLine)
{
    // The order matters: init() creates the menu bar and tool bars that setupFormatMenu() fills,
    // and setupFormatActions() connects the actions made there.
    init(settings);
    setupFormatMenu();
    setupFormatActions();
    // An index of -1 makes currentChanged() open the first page, so the formatting calls below
    // find an editor.
    currentChanged(-1);
    updateTextStyleActs(settings ? settings->fontStyle : QStringLiteral("Normal"));
    // Connects the page's signals even if adding the tab has already done so; unique connections
    // make the repeat harmless.
    currentChanged(0);
    // Changes the caller's settings, so it has to come before the copy is taken for the copy to
    // hold the new entry.
    updateRecentFilesList(settings);
    setWindowTitle(tr("Text"));
    setCentralWidget(m_centralFrame);
    if (settings) {
        restoreGeometry(settings->mainWindowGeometry);
        restoreState(settings->mainWindowState);
        // The caller's settings go when its constructor returns: keep a copy.
        m_settings = settings->detachedCopy();
    }
    // Needs m_settings for the font family and an open page for the size, so it follows both.
    setsystemStyle();
    m_fontColor = Qt::black;
    // Turns the black set above into 2,2,2 before it can be sent as the picture's colour.
    colorChanged(m_fontColor);
    if (QPlainTextEdit *edit = currentEdit()) {
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        mark(edit, {"isLumeo", "isTestImage"});
        mark(edit->verticalScrollBar(), {"isLumeo", "isTextScrollBar"});
    }
}

// Defined here, where Config is a complete type; the header only declares it, and std::unique_ptr
// needs the full type to delete it.
ExportTextImage::~ExportTextImage() = default;

void ExportTextImage::init(const Config *settings)
{
    m_menuBar = new QMenuBar(this);
    setMenuBar(m_menuBar);
    m_fontToolBar = new QToolBar(this);
    m_formatToolBar = new QToolBar(tr("Font"), this);
    m_formatToolBar->setToolTip(tr("Font"));
    for (QToolBar *bar : {m_fontToolBar, m_formatToolBar}) {
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        bar->setMovable(false);
        bar->setContextMenuPolicy(Qt::PreventContextMenu);
        addToolBar(bar);
    }

    m_fontBox = new QFontComboBox(m_fontToolBar);
    m_fontToolBar->addWidget(m_fontBox);
    m_sizeBox = new ComboBoxEx(m_fontToolBar, QString::fromLatin1(kToolBarComboNormal),
                          QString::fromLatin1(kToolBarComboDown), QString(), false, false);
    m_sizeBox->setEditable(true);
    QAction *sizeAction = m_fontToolBar->addWidget(m_sizeBox);
    m_colourBox = new ComboBoxEx(m_fontToolBar, QString::fromLatin1(kToolBarComboNormal),
                          QString::fromLatin1(kToolBarComboDown), QString(), false, false);
    QAction *colourAction = m_fontToolBar->addWidget(m_colourBox);
    // Typed sizes are applied from eventFilter(), on Return, Enter or loss of focus.
    m_sizeBox->installEventFilter(this);
    m_colourBox->installEventFilter(this);

    m_styleBox = new ComboBoxEx(m_fontToolBar, QString(), QString(), QString(), false, false);
    // textStyle(int) relies on this order: 0 Normal, 1 Bold, 2 Italic, 3 Bold Italic.
    m_styleBox->addItems({QStringLiteral("Normal"), QStringLiteral("Bold"), QStringLiteral("Italic"), QStringLiteral("Bold Italic")});
    if (settings) {
        const int style = m_styleBox->findText(settings->fontStyle, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (style >= 0)
            m_styleBox->QComboBox::setCurrentIndex(style);
    }
    m_styleBox->hide();
    // A widget in a tool bar is hidden through the action addWidget() returned; hiding the widget
    // itself would not last.
    if (m_singleLine) {
        sizeAction->setVisible(false);
        colourAction->setVisible(false);
    }
    // Of Qt's standard sizes this keeps 24, 26, 28, 36, 48 and 72.
    for (int size : QFontDatabase::standardSizes()) {
        if (size > 23)
            m_sizeBox->addItem(QString::number(size));
    }
    if (settings) {
        const int size = m_sizeBox->findText(QString::number(settings->fontSize), Qt::MatchExactly);
        if (size >= 0) {
            m_sizeBox->QComboBox::setCurrentIndex(size);
            m_rememberedSize = QString::number(settings->fontSize);
        }
    }

    m_centralFrame = new QFrame(this);
    auto *column = new QVBoxLayout(m_centralFrame);
    column->setSpacing(10);
    column->setContentsMargins(0, 0, 0, 0);
    m_tabWidget = new QTabWidget(m_centralFrame);
    m_tabWidget->setMovable(false);
    m_tabWidget->setTabsClosable(false);
    m_tabWidget->tabBar()->hide();
    column->addWidget(m_tabWidget, 1);
    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 5, 10, 10);
    buttons->setSpacing(20);
    buttons->addStretch();
    m_sendButton = new QPushButton(tr("Send"), m_centralFrame);
    m_closeButton = new QPushButton(tr("Close"), m_centralFrame);
    for (QPushButton *b : {m_sendButton, m_closeButton}) {
        b->setFixedSize(70, 30);
        buttons->addWidget(b);
    }
    column->addLayout(buttons);
    setContextMenuPolicy(Qt::NoContextMenu);
}

// The same action objects go into the menu and the tool bar, so both show one checked state and
// one shortcut serves them.
void ExportTextImage::setupFormatMenu()
{
    m_formatMenu = m_menuBar->addMenu(tr("Format"));
    m_fontMenu = m_formatMenu->addMenu(tr("Font"));
    m_boldAction = m_fontMenu->addAction(toolIcon("textbold.png"), tr("Bold"));
    m_boldAction->setShortcut(Qt::CTRL + Qt::Key_B);
    m_italicAction = m_fontMenu->addAction(toolIcon("textitalic.png"), tr("Italic"));
    m_italicAction->setShortcut(Qt::CTRL + Qt::Key_I);
    m_underlineAction = m_fontMenu->addAction(toolIcon("textunder.png"), tr("Underline"));
    m_underlineAction->setShortcut(Qt::CTRL + Qt::Key_U);
    for (QAction *a : {m_boldAction, m_italicAction, m_underlineAction}) {
        a->setCheckable(true);
        m_formatToolBar->addAction(a);
    }
    m_formatToolBar->addSeparator();
}

void ExportTextImage::setupFormatActions()
{
    // triggered() comes from the user or trigger(), not from setChecked(). Code that checks these
    // actions itself must call textStyle() to update the preview.
    for (QAction *a : {m_boldAction, m_italicAction, m_underlineAction})
        connect(a, &QAction::triggered, this, qOverload<>(&ExportTextImage::textStyle));
    connect(m_fontBox, &QComboBox::textActivated, this, &ExportTextImage::textFontFamily);
    connect(m_styleBox, qOverload<int>(&QComboBox::activated), this, qOverload<int>(&ExportTextImage::textStyle));
    connect(m_styleBox, &QComboBox::textActivated, this, &ExportTextImage::updateTextStyleActs);
    connect(m_sizeBox, &QComboBox::textActivated, this, &ExportTextImage::textSize);
    // On an editable box this signal also follows a change of index made by code, so selecting an
    // entry updates m_rememberedSize too.
    connect(m_sizeBox, &QComboBox::editTextChanged, this, &ExportTextImage::on_comboSizeEditTextChanged);
    // Both signals are needed: activated() reports the user choosing the current colour again,
    // currentIndexChanged() a change made by code. A new colour chosen by the user runs
    // textColor() twice with the same result.
    connect(m_colourBox, qOverload<int>(&QComboBox::activated), this, &ExportTextImage::textColor);
    connect(m_colourBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &ExportTextImage::textColor);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &ExportTextImage::currentChanged);
    connect(m_sendButton, &QPushButton::clicked, this, &ExportTextImage::expImage);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

// Null before init() has made the tab widget, without a page, or when the page is no
// QPlainTextEdit; callers have to check.
QPlainTextEdit *ExportTextImage::currentEdit() const
{
    return m_tabWidget ? qobject_cast<QPlainTextEdit *>(m_tabWidget->currentWidget()) : nullptr;
}

void ExportTextImage::newFile()
{
    const QString name = tr("Text");
    auto *edit = new QPlainTextEdit(m_tabWidget);
    // m_tabNames runs parallel to the tabs. Tabs are only appended and can be neither moved nor
    // closed by the user, so index i names tab i.
    m_tabNames.append(name);
    m_tabWidget->setCurrentIndex(m_tabWidget->addTab(edit, name));
}

// The caller passes a file already open for reading; it is read from its current position to the
// end. The list keeps the full name, the tab shows only the last part of the path.
void ExportTextImage::newTab(const QString &fileName, QFile &file)
{
    m_tabNames.append(fileName);
    auto *pad = new NotePad(m_settings.get(), m_tabWidget);
    const int index = m_tabWidget->addTab(pad, QFileInfo(fileName).fileName());
    // Filled before the page becomes current, so its signals are not connected yet and loading
    // does not run on_textChanged().
    pad->setPlainText(QString::fromLocal8Bit(file.readAll()));
    m_tabWidget->setCurrentIndex(index);
}

void ExportTextImage::currentChanged(int index)
{
    if (index < 0) {
        newFile();
        return;
    }
    QPlainTextEdit *edit = currentEdit();
    if (!edit)
        return;
    // Every return to a page comes through here again. Without Qt::UniqueConnection each visit
    // would add another call of the slots per signal.
    connect(edit, &QPlainTextEdit::modificationChanged, this, &ExportTextImage::modificationChanged, Qt::UniqueConnection);
    connect(edit, &QPlainTextEdit::selectionChanged, this, &ExportTextImage::selectionChanged, Qt::UniqueConnection);
    connect(edit, &QPlainTextEdit::textChanged, this, &ExportTextImage::on_textChanged, Qt::UniqueConnection);
    connect(edit->document(), &QTextDocument::contentsChange, this, &ExportTextImage::noteContentsChange,
            Qt::UniqueConnection);
}

// The document emits contentsChange() before the editor's textChanged(), so on_textChanged() finds
// the count of the change it is handling.
void ExportTextImage::noteContentsChange(int, int, int added)
{
    m_lastAdded = added;
}

void ExportTextImage::updateRecentFilesList(Config *settings)
{
    if (!settings || m_tabWidget->currentIndex() < 0 || m_tabWidget->currentIndex() >= m_tabNames.size())
        return;
    const QString name = m_tabNames.at(m_tabWidget->currentIndex());
    // Removing the name first moves a known file to the front without growing the list. With a
    // limit of 10, a new name turns ten entries into eleven and the oldest drops off.
    settings->recentFiles.removeAll(name);
    settings->recentFiles.prepend(name);
    if (settings->recentFiles.size() > settings->maxRecentFiles)
        settings->recentFiles.removeLast();
}

// Run this once, after the first page exists: fillColorList() appends its entries, so a second run
// would list the colours twice.
void ExportTextImage::setsystemStyle()
{
    mark(this, {"isLumeo", "isMainBackground"});
    mark(m_formatToolBar, {"isLumeo", "isExportTextImage"});
    mark(m_fontToolBar, {"isLumeo", "isExportTextImage"});
    mark(m_fontBox, {"isLumeo", "isFont"});
    mark(m_fontBox->view(), {"isLumeo", "isFont"});
    mark(m_sendButton, {"isLumeo", "isActiveButton"});
    mark(m_closeButton, {"isLumeo", "isNormalButton"});
    if (m_settings)
        m_fontBox->setCurrentFont(QFont(m_settings->fontFamily));
    m_fontBox->setEditable(false);
    m_fontBox->setMaxVisibleItems(10);
    m_fontBox->setMinimumSize(50, 24);
    m_sizeBox->setEditable(true);
    // The lower bound equals the smallest size offered in the list. Typing 36 passes through 3,
    // which the validator lets stand as an unfinished entry.
    m_sizeBox->setValidator(new QIntValidator(24, 200, m_sizeBox));
    m_sizeBox->setMaxVisibleItems(10);
    // A typed size is used but not added to the list.
    m_sizeBox->setInsertPolicy(QComboBox::NoInsert);
    m_sizeBox->setMinimumSize(50, 24);
    if (m_sizeBox->count() > 0)
        m_sizeBox->setCurrentIndex(0);
    m_colourBox->setEditable(false);
    m_colourBox->setMaxVisibleItems(10);
    m_colourBox->setInsertPolicy(QComboBox::NoInsert);
    m_colourBox->setMinimumSize(70, 24);
    ScrollBarEx(m_fontBox->view()->verticalScrollBar(), false).setVerticalStyle();
    ScrollBarEx(m_colourBox->view()->verticalScrollBar(), false).setVerticalStyle();
    textSize(m_sizeBox->currentText());
    fillColorList();
}

// The entries carry no text, so the index is the only link to a colour: entry i must stay
// QColor::colorNames()[i], which textColor() and setTextInfo() look up.
void ExportTextImage::fillColorList()
{
    // The first addItem() selects entry 0, which would otherwise run textColor(0) and recolour the
    // preview.
    const QSignalBlocker block(m_colourBox);
    m_colourBox->setIconSize(QSize(50, 20));
    m_colourBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    int black = -1;
    const QStringList names = QColor::colorNames();
    for (int i = 0; i < names.size(); ++i) {
        QPixmap swatch(50, 20);
        swatch.fill(QColor(names.at(i)));
        m_colourBox->addItem(QIcon(swatch), QString());
        if (names.at(i) == QLatin1String("black"))
            black = i;
    }
    if (black >= 0)
        m_colourBox->QComboBox::setCurrentIndex(black);
}

void ExportTextImage::setCnavasSize(const QSize &size)
{
    // Each side is raised on its own: 40 x 200 becomes 64 x 200.
    m_canvasSize = size.expandedTo(QSize(kMinimumCanvas, kMinimumCanvas));
}

// Merging touches only the properties set in the format, so a change of weight keeps family, size
// and colour.
void ExportTextImage::mergeFormatOnWordOrSelection(const QTextCharFormat &format)
{
    QPlainTextEdit *edit = currentEdit();
    if (!edit)
        return;
    // The document is a preview with one format: apply it to all of it.
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // Sets the format for typing as well; an empty document has no characters that could carry it.
    edit->mergeCurrentCharFormat(format);
}

// An empty text, one that is no number, or a size of zero or less leaves the preview as it is.
void ExportTextImage::applyRememberedSize()
{
    bool ok = false;
    const double size = m_rememberedSize.toDouble(&ok);
    if (!ok || size <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(size);
    mergeFormatOnWordOrSelection(format);
}

void ExportTextImage::textFontFamily(const QString &family)
{
    // Kept so that on_textChanged() can restore the family after the text has been emptied.
    m_rememberedFamily = family;
    QTextCharFormat format;
    format.setFontFamily(family);
    mergeFormatOnWordOrSelection(format);
    applyRememberedSize();
    textStyle();
}

void ExportTextImage::textSize(const QString &size)
{
    m_rememberedSize = size;
    applyRememberedSize();
}

// Takes the style from the three actions, whichever of them was triggered.
void ExportTextImage::textStyle()
{
    QTextCharFormat format;
    format.setFontWeight(m_boldAction->isChecked() ? kBoldWeight : kNormalWeight);
    format.setFontItalic(m_italicAction->isChecked());
    format.setFontUnderline(m_underlineAction->isChecked());
    mergeFormatOnWordOrSelection(format);
    applyRememberedSize();
}

void ExportTextImage::textStyle(int index)
{
    QTextCharFormat format;
    // Index 1 gives bold, 2 italic, 3 both and 0 neither; the underline is not touched.
    format.setFontWeight((index == 1 || index > 2) ? kBoldWeight : kNormalWeight);
    format.setFontItalic(index >= 2);
    mergeFormatOnWordOrSelection(format);
    applyRememberedSize();
}

// Works by exclusion: "Bold" checks only bold, "Italic" only italic, "Normal" neither. Any other
// text, "Bold Italic" included, checks both.
void ExportTextImage::updateTextStyleActs(const QString &style)
{
    const bool bold = style != QLatin1String("Normal") && style != QLatin1String("Italic");
    const bool italic = style != QLatin1String("Normal") && style != QLatin1String("Bold");
    m_boldAction->setChecked(bold);
    m_italicAction->setChecked(italic);
}

void ExportTextImage::textColor(int index)
{
    const QStringList names = QColor::colorNames();
    // A combo box reports -1 when nothing is selected.
    if (index < 0 || index >= names.size())
        return;
    m_fontColor = QColor(names.at(index));
    qDebug() << "ExportTextImage::textColor m_fontColor" << m_fontColor;
    QTextCharFormat format;
    format.setForeground(m_fontColor);
    mergeFormatOnWordOrSelection(format);
    // Comes after the preview was coloured: chosen black stays 0,0,0 on screen, while m_fontColor,
    // which goes into the picture, becomes 2,2,2.
    colorChanged(m_fontColor);
}

void ExportTextImage::colorChanged(const QColor &colour)
{
    // Pure black never reaches a picture: the devices take it as transparent.
    if (colour.red() == 0 && colour.green() == 0 && colour.blue() == 0) {
        // The argument may be m_fontColor itself, so it must not be read after this assignment.
        // Only exact black is replaced; 0,0,1 stays.
        m_fontColor = QColor(2, 2, 2, 255);
        qDebug() << "ExportTextImage::colorChanged m_fontColor" << m_fontColor;
    }
}

void ExportTextImage::colorStyle()
{
    QTextCharFormat format;
    format.setForeground(m_fontColor);
    mergeFormatOnWordOrSelection(format);
}

// Stores the text without applying it, so the first digit of a typed 36 does not shrink the
// preview to size 3.
void ExportTextImage::on_comboSizeEditTextChanged(const QString &size)
{
    qDebug() << "Size changed:" << size;
    m_rememberedSize = size;
}

bool ExportTextImage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_sizeBox || watched == m_colourBox) {
        // The type is tested first because the cast to QKeyEvent holds only for key events.
        const bool enter = event->type() == QEvent::KeyPress
                           && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                               || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
        if (enter || event->type() == QEvent::FocusOut)
            applyRememberedSize();
    }
    // The event is passed on, not consumed, so the box still handles the key or focus change
    // itself.
    return QMainWindow::eventFilter(watched, event);
}

void ExportTextImage::modificationChanged(bool changed)
{
    const int index = m_tabWidget->currentIndex();
    if (index < 0)
        return;
    // "Text" becomes "Text*" when changed and "Text" again when unchanged; testing the ending
    // keeps a repeated signal from adding a second star.
    QString text = m_tabWidget->tabText(index);
    if (changed && !text.endsWith(QLatin1Char('*')))
        text += QLatin1Char('*');
    else if (!changed && text.endsWith(QLatin1Char('*')))
        text.chop(1);
    m_tabWidget->setTabText(index, text);
}

void ExportTextImage::selectionChanged() {}

void ExportTextImage::on_textChanged()
{
    QPlainTextEdit *edit = currentEdit();
    // The rewrite at the end of this method raises textChanged() again; m_trimming ends that
    // nested call at once.
    if (!edit || m_trimming)
        return;
    // With no characters left, the next one typed takes its look from the current format alone, so
    // family, size and colour are set again.
    if (edit->document()->isEmpty()) {
        if (!m_rememberedFamily.isEmpty()) {
            QTextCharFormat format;
            format.setFontFamily(m_rememberedFamily);
            edit->mergeCurrentCharFormat(format);
        }
        if (!m_rememberedSize.isEmpty())
            applyRememberedSize();
        QTextCharFormat colour;
        colour.setForeground(m_fontColor);
        edit->mergeCurrentCharFormat(colour);
    }
    if (!m_singleLine)
        return;

    QString text = edit->toPlainText();
    int cursor = edit->textCursor().position();
    bool changed = false;
    bool cursorToEnd = false;
    // Breaks go first, so a pasted text keeps as many characters as the limit allows.
    if (text.contains(QLatin1Char('\n'))) {
        // A break typed just before the cursor only goes away; any other break came with
        // a paste, and the cursor then goes to the end. A change that added more than the
        // one break is a paste, also when it ends in a break.
        if (m_lastAdded == 1 && cursor > 0 && cursor <= text.length() && text.at(cursor - 1) == QLatin1Char('\n')) {
            // Return typed after "ab" in "abcd" gives "ab\ncd" with the cursor at 3; position 2 is
            // removed and the cursor goes back to 2.
            text.remove(cursor - 1, 1);
            --cursor;
        }
        if (text.contains(QLatin1Char('\n'))) {
            // Must count before the breaks are removed. The corrected cursor still tells the
            // length check below where to cut, even though it moves to the end afterwards.
            cursor -= text.left(cursor).count(QLatin1Char('\n'));
            text.remove(QLatin1Char('\n'));
            cursorToEnd = true;
        }
        changed = true;
    }
    if (text.length() > kSingleLineLimit) {
        // The surplus is cut just before the cursor, where new text has arrived, so the older text
        // survives. At 1030 characters and cursor 500, positions 494 to 499 go. With the cursor at
        // 4, those four go and the last two are cut from the end.
        const int surplus = text.length() - kSingleLineLimit;
        const int before = qMin(surplus, cursor);
        text.remove(cursor - before, before);
        cursor -= before;
        if (surplus > before)
            text.chop(surplus - before);
        changed = true;
    }
    // Waits until the cut is done, because the length is final only now.
    if (cursorToEnd)
        cursor = text.length();
    if (!changed)
        return;
    // One rewrite settles the text: it then holds no break and at most the limit.
    m_trimming = true;
    // Replacing the text through a cursor keeps the undo history, which setPlainText() would
    // clear.
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    all.insertText(text);
    // The replacement moved the editor's own cursor, so it is put back at the position worked out
    // above.
    QTextCursor place = edit->textCursor();
    place.setPosition(qBound(0, cursor, text.length()));
    edit->setTextCursor(place);
    m_trimming = false;
}

// Loads text and look into the page and controls. The insertion raises textChanged(), so a
// single-line editor trims this text like typed text. The controls are set first, then the slots
// are called to carry their state into the preview.
void ExportTextImage::setTextInfo(QString text, QFont font, QColor colour)
{
    QPlainTextEdit *edit = currentEdit();
    if (!edit)
        return;
    QTextCursor all(edit->document());
    all.select(QTextCursor::Document);
    all.insertText(text);
    m_fontColor = colour;

    const int family = m_fontBox->findText(font.family(), Qt::MatchExactly);
    if (family >= 0)
        m_fontBox->setCurrentIndex(family);
    // A size missing from the list, such as 30, leaves the box alone; textSize() below still
    // remembers it, and pictureFont() reads that value.
    for (int i = 0; i < m_sizeBox->count(); ++i) {
        if (m_sizeBox->itemText(i).toInt() == font.pointSize()) {
            m_sizeBox->QComboBox::setCurrentIndex(i);
            break;
        }
    }
    int colourIndex = -1;
    const QStringList names = QColor::colorNames();
    for (int i = 0; i < names.size(); ++i) {
        // Some names share a colour, and the first one wins: cyan selects "aqua".
        if (QColor(names.at(i)) == colour) {
            colourIndex = i;
            break;
        }
    }
    if (colourIndex >= 0) {
        // Keeps the selection from running textColor() here; it is called once below, whether or
        // not a name matched.
        const QSignalBlocker block(m_colourBox);
        m_colourBox->QComboBox::setCurrentIndex(colourIndex);
    }
    // The comparison is strict: weight 57 leaves Bold unchecked, 58 checks it.
    m_boldAction->setChecked(font.weight() > kBoldFrom);
    m_italicAction->setChecked(font.style() != QFont::StyleNormal);
    m_underlineAction->setChecked(font.underline());

    applyRememberedSize();
    // Ends in textStyle(), which reads the actions, so they had to be checked before this call.
    textFontFamily(font.family());
    // A colour of 2,2,2 from an earlier picture matches no name, falls back to black and becomes
    // 2,2,2 again.
    textColor(colourIndex >= 0 ? colourIndex : kBlackIndex);
    textSize(QString::number(font.pointSize()));
    textStyle();
}

// Built from the controls, not from the document. A remembered size that is no whole number above
// zero leaves the font its default size.
QFont ExportTextImage::pictureFont() const
{
    QFont font(m_fontBox->currentText());
    const int size = m_rememberedSize.toInt();
    if (size > 0)
        font.setPointSize(size);
    font.setWeight(m_boldAction->isChecked() ? kBoldWeight : kNormalWeight);
    font.setItalic(m_italicAction->isChecked());
    font.setUnderline(m_underlineAction->isChecked());
    return font;
}

// Returns null on each path; the picture leaves only through the signal. Empty text shows a
// message and keeps the editor open.
QImage *ExportTextImage::expImage()
{
    QPlainTextEdit *edit = currentEdit();
    const QString text = edit ? edit->toPlainText() : QString();
    if (text.isEmpty()) {
        CustomMegBox::informationMessageBox(m_owner, tr("Tip"), tr("Nothing can not be sent!"), tr("OK"));
        return nullptr;
    }
    TextPicture::Internal::TextImageRequest request;
    request.text = text;
    request.font = pictureFont();
    request.colour = m_fontColor;
    request.argb = m_argb;
    request.screenSize = m_screenSize;
    // Until setCnavasSize() is called the size is -1 x -1, which is not valid, so the smallest
    // canvas, 64 x 64, is used.
    request.canvasSize = m_canvasSize.isValid() ? m_canvasSize : QSize(kMinimumCanvas, kMinimumCanvas);
    request.pixelBudget = m_pixelBudget;
    TextPicture::Internal::TextImageResult result = TextPicture::Internal::renderTextImage(request);
    // Text that does not fit is still sent; the warning is the only trace of the lines cut off.
    if (!result.fits)
        qWarning() << "ExportTextImage: the text does not fit the picture; lines below" << result.image.height()
                   << "pixels are cut off";
    // result is local, so the pointer ends with this call. The text sent is the one the renderer
    // returned, not the one read from the editor.
    emit exportTextImage(&result.image, m_fontColor, pictureFont(), result.text);
    close();
    return nullptr;
}

void ExportTextImage::closeEvent(QCloseEvent *event)
{
    // Makes each page current in turn, ending on the last. The close is then accepted without a
    // question, changed text or not.
    for (int i = 0; i < m_tabWidget->count(); ++i)
        m_tabWidget->setCurrentIndex(i);
    event->accept();
}

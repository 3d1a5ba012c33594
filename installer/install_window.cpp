#include "installer/install_window.h"

#include "installer/menu_conversation.h"
#include "platform/app_style.h"
#include "platform/error_handler.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"
#include "platform/zoom_choice.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace lvsetup {

namespace {

constexpr QRgb Teal = 0xFF008080;
constexpr QRgb Yellow = 0xFFFFFF00;
constexpr QRgb Blue = 0xFF0000FF;

enum class Glyph { Tick, Cross };

// The pictures of the buttons: a green tick to go on, a red cross to stop.
QIcon GlyphIcon(Glyph glyph) {
    QPixmap pixmap(16, 16);
    // A new pixmap holds undefined pixels, so it is cleared before the strokes go on.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (glyph == Glyph::Tick) {
        painter.setPen(QPen(QColor(0, 128, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{{2.5, 8.5}, {6.0, 12.5}, {13.5, 3.5}});
    } else {
        painter.setPen(QPen(QColor(192, 0, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    }
    return QIcon(pixmap);
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, Glyph glyph, QRect place) {
    auto* button = new QPushButton(GlyphIcon(glyph), caption, parent);
    Place(button, place);
    return button;
}

// Shows text wrapped in label at the largest font, from the designed 13 pixels down to 9, at
// which every line fits: a deep folder is shown smaller rather than losing its last lines.
void SetFittingText(QLabel* label, const QString& text) {
    const QRect room(QPoint(0, 0), DesignedGeometry(label).size());
    QFont font = SansFont(13);
    for (int pixels = 13; pixels >= 9; --pixels) {
        font.setPixelSize(pixels);
        // QLabel keeps word wrap apart from its alignment, so the flag is added for the measuring.
        // The rectangle returned may be larger than the room, which is how an overflow shows; when
        // even 9 fails, the loop ends and the text is set at 9.
        const QRect needed =
            QFontMetrics(font).boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
        if (needed.height() <= room.height() && needed.width() <= room.width())
            break;
    }
    SetDesignedFont(label, font);
    label->setText(text);
}

// A panel in the button face colour, opaque so that it covers what lies beneath it.
template <typename Panel> Panel* MakePanel(Panel* panel, QRect place, QFrame::Shadow bevel) {
    Place(panel, place);
    panel->setFrameStyle(QFrame::Panel | bevel);
    FillBackground(panel, QApplication::palette().color(QPalette::Button));
    return panel;
}

} // namespace

TFM_Main::TFM_Main(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    setWindowTitle(tr("Lunvex installation ..."));
    SetZoom(NormalZoom());
    SetDesignedFixedSize(this, DesignedClientSize.width(), DesignedClientSize.height());
    FillBackground(this, QColor::fromRgb(Teal));
    SetDesignedFont(this, SansFont(13));
    CreateControls();
    FormCreate();
}

// Centred once its frame is known, so that the frame and not only the face is centred.
void TFM_Main::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show event comes again when the window returns from being minimised; only the first may
    // move it, or the place the user gave it would be lost.
    if (Centred)
        return;
    Centred = true;
    CentreOnScreen(this);
}

// Enter presses the button that has the focus, as on the desktop the window was drawn for;
// Install holds the focus when the window opens.
void TFM_Main::keyPressEvent(QKeyEvent* event) {
    if (IsZoomKey(event->key(), event->modifiers())) {
        // The step starts from the zoom in use and then passes through NormalZoom, which holds it
        // to the screen. The frame is placed again because a larger window may reach past the
        // screen's edge.
        ZoomChoice = ZoomChoiceAfter(event->key(), Zoom(), LargestZoomOnScreen());
        SetZoom(NormalZoom());
        move(KeptOnScreen(frameGeometry()));
        return;
    }
    // The cast gives null when a check box or the text field has the focus, and the key then goes
    // on to QWidget.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button &&
        button->isVisible() && button->isEnabled()) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TFM_Main::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ED_DestDir && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsZoomKey(key->key(), key->modifiers())) {
            keyPressEvent(key);
            return true;
        }
        // A typed folder is installed into with Enter, as a desktop's boxes do.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            BT_Install->isVisible() && BT_Install->isEnabled()) {
            BT_Install->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Defined here, where MenuConversation is a complete type: the header only declares it, and
// unique_ptr needs the whole type to delete it.
TFM_Main::~TFM_Main() = default;

// The window opens at the game's automatic zoom, and is never made larger than its screen.
int TFM_Main::LargestZoomOnScreen() const {
    return LargestZoomFitting(DesignedFrameSize,
                              AvailableArea(*this, frameGeometry().center()).size());
}

int TFM_Main::NormalZoom() const {
    const QRect room = AvailableArea(*this, frameGeometry().center());
    // The automatic zoom is worked out from the game's table frame, not from this window, so it is
    // capped by what this window can take.
    const int largest = LargestZoomOnScreen();
    return ChosenZoom(ZoomChoice, std::min(AutomaticZoom(TableFrameSize, room), largest), largest);
}

// Each widget is placed relative to its parent, which owns it. Of siblings the one made later lies
// on top, so PAN_Cfg, 8 to 289 across and 8 to 169 down, hides PAN_Completed, 15 to 283 and 16 to
// 161.
void TFM_Main::CreateControls() {
    Panel1 = MakePanel(new QFrame(this), {8, 8, 297, 217}, QFrame::Raised);

    PAN_Completed = MakePanel(new QLabel(tr("Installation completed!"), Panel1), {15, 16, 268, 145},
                              QFrame::Raised);
    PAN_Completed->setAlignment(Qt::AlignCenter);
    SetDesignedFont(PAN_Completed, SansFont(19));
    SetColour(PAN_Completed, QPalette::WindowText, QColor::fromRgb(Yellow));

    Label2 = new QLabel(tr("Installation completed!"), PAN_Completed);
    // Centred in its panel, however long the words.
    const int completedWidth = std::max(190, DesignedPixels(Label2->sizeHint().width()));
    // The middle stays at 134, half of the panel's 268: a width of 190 starts at 39, one of 230 at
    // 39 - 20 = 19.
    Place(Label2, 39 - (completedWidth - 190) / 2, 59, completedWidth, 22);
    SetDesignedFont(Label2, SansFont(19));
    SetColour(Label2, QPalette::WindowText, QColor::fromRgb(Blue));

    LAB_Where = new QLabel(PAN_Completed);
    Place(LAB_Where, 8, 90, 252, 49);
    LAB_Where->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LAB_Where->setWordWrap(true);
    // Left to itself QLabel guesses the format, and a folder name that looks like markup would be
    // rendered instead of shown.
    LAB_Where->setTextFormat(Qt::PlainText);
    SetDesignedFont(LAB_Where, SansFont(13));
    SetColour(LAB_Where, QPalette::WindowText, Qt::black);

    PAN_Cfg = MakePanel(new QFrame(Panel1), {8, 8, 281, 161}, QFrame::Sunken);

    CBX_Copy = new QCheckBox(tr("copy files to a destination directory"), PAN_Cfg);
    // The box grows with a longer translation but ends inside the 281 wide panel: a caption that
    // needs 300 gets 265 and ends at 273.
    Place(CBX_Copy, 8, 8, std::clamp(DesignedPixels(CBX_Copy->sizeHint().width()), 225, 265), 17);
    CBX_Copy->setChecked(true);

    Label1 = new QLabel(tr("Destination directory:"), PAN_Cfg);
    Place(Label1, 8, 32, std::clamp(DesignedPixels(Label1->sizeHint().width()), 123, 265), 16);

    ED_DestDir = new QLineEdit(QDir::homePath() + QStringLiteral("/LUNVEX"), PAN_Cfg);
    Place(ED_DestDir, 8, 48, 257, 24);
    SetDesignedFont(ED_DestDir, MonoFont(13));
    // The zoom keys belong to the whole window, the field's text included.
    ED_DestDir->installEventFilter(this);

    CBX_Group = new QCheckBox(tr("Add Lunvex to the desktop's menu"), PAN_Cfg);
    Place(CBX_Group, 8, 80, 265, 17);
    CBX_Group->setChecked(true);

    //: The language of the game and of its help, written into the settings.
    RGP_Language = new QGroupBox(tr("Help language"), PAN_Cfg);
    Place(RGP_Language, 8, 112, 257, 41);
    RB_English = new QRadioButton(tr("English"), RGP_Language);
    Place(RB_English, 8, 17, 116, 17);
    RB_Italian = new QRadioButton(tr("Italian"), RGP_Language);
    Place(RB_Italian, 132, 17, 116, 17);
    LanguageButtons = new QButtonGroup(this);
    // The ids are the values of HelpLanguage, and LanguageIndex returns them as they are.
    LanguageButtons->addButton(RB_English, 0);
    LanguageButtons->addButton(RB_Italian, 1);
    RB_English->setChecked(true);

    BT_Install = MakeButton(Panel1, tr("&Install"), Glyph::Tick, {184, 184, 105, 25});
    SetDesignedFont(BT_Install, SansFont(11, true));
    //: Button: close without installing.
    BT_Abort = MakeButton(Panel1, tr("&Abort"), Glyph::Cross, {8, 184, 105, 25});
    BT_Ok = MakeButton(Panel1, tr("&Ok"), Glyph::Tick, {96, 184, 105, 25});
    // Ok spans 96 to 201 and so overlaps Abort, which ends at 113, and Install, which starts at
    // 184; it may be shown only once those two are hidden.
    BT_Ok->hide();

    setTabOrder(BT_Install, BT_Abort);
    setTabOrder(BT_Abort, CBX_Group);
    setTabOrder(CBX_Group, ED_DestDir);
    setTabOrder(ED_DestDir, RB_English);
    setTabOrder(RB_English, RB_Italian);
    setTabOrder(RB_Italian, CBX_Copy);
    setTabOrder(CBX_Copy, BT_Ok);
    BT_Install->setFocus();

    // An exception must not leave a Qt slot, hence Guarded around the click that does the work;
    // the other two just close the window.
    connect(BT_Install, &QPushButton::clicked, this, Guarded(this, [this] { BT_InstallClick(); }));
    connect(BT_Abort, &QPushButton::clicked, this, [this] { BT_AbortClick(); });
    connect(BT_Ok, &QPushButton::clicked, this, [this] { BT_OkClick(); });
}

int TFM_Main::LanguageIndex() const {
    return LanguageButtons->checkedId();
}

void TFM_Main::FormCreate() {
    StartDir = QCoreApplication::applicationDirPath() + u'/';
    DDE_Progman = std::make_unique<MenuConversation>();
}

void TFM_Main::BT_AbortClick() {
    close();
}

void TFM_Main::BT_OkClick() {
    close();
}

void TFM_Main::ShowCompleted() {
    raise();
    activateWindow();
    BT_Abort->hide();
    BT_Install->hide();
    BT_Ok->show();
    BT_Ok->setFocus();
    // The raised panel leaves a rim of the choices uncovered, and Tab could still reach them, so
    // they are disabled too.
    PAN_Cfg->setEnabled(false);
    // A long path may wrap after any of its separators.
    QString where = DestDir.size() > 1 ? DestDir.chopped(1) : DestDir;
    where.replace(u'/', QStringLiteral("/\u200B"));
    // The closing separator is dropped except for the root, which is nothing else: /opt/LUNVEX/ is
    // shown as /opt/LUNVEX. The zero-width spaces make this text fit only for display, not for use
    // as a path.
    SetFittingText(LAB_Where, tr("Lunvex is now in\n%1").arg(where));
    PAN_Completed->raise();
}

} // namespace lvsetup

/*
 * Asks the user a question or shows a message in a box laid out at a fixed design and enlarged by
 * the zoom. ShowMessage settles the default answer and makes a request; a responder, if one is
 * set, answers it without a box, else ShowBox does. ShowBox measures text and buttons first, as
 * the box's width depends on both, then places the buttons, runs the dialog and turns its return
 * code back into a result.
 */
#include "platform/message_box.h"

#include "platform/pixel_picture.h"
#include "platform/screen_placement.h"
#include "platform/zoom.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Starts as an empty function, which tests false and so leaves the answer to the box.
MessageResponder& Responder() {
    static MessageResponder responder;
    return responder;
}

QStyle::StandardPixmap PictureOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case MessageKind::Information:
        return QStyle::SP_MessageBoxInformation;
    case MessageKind::Confirmation:
        return QStyle::SP_MessageBoxQuestion;
    case MessageKind::Error:
        return QStyle::SP_MessageBoxCritical;
    }
    return QStyle::SP_MessageBoxInformation;
}

// The box's layout in designed pixels, so that at every zoom it is the same box, k times larger.
constexpr int Margin = 11;
constexpr int PictureSize = 32;
constexpr int TextLeft = 62;
constexpr int Gap = 6;
constexpr QSize SmallestButton{77, 27};
constexpr int ButtonPadding = 16;
// Longer lines are broken between words.
constexpr int WidestLine = 420;

// The text broken into lines at the designed size, so that every zoom breaks it alike.
QString BrokenText(const QFont& designed, const QString& text) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, designed);
        QTextOption option;
        // Breaks fall between words, so a single word wider than WidestLine stays whole and widens
        // the box.
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(WidestLine);
            // Trimming drops the blank at the break, and also blanks that indent a paragraph.
            lines.append(paragraph.mid(line.textStart(), line.textLength()).trimmed());
        }
        layout.endLayout();
        if (paragraph.isEmpty())
            lines.append(QString());
    }
    return lines.join(u'\n');
}

// The standard buttons' texts as Qt gives them, in the desktop's language.
QString StandardText(QDialogButtonBox::StandardButton button) {
    // The button box is made just to read the text and goes away on return.
    QDialogButtonBox box(button);
    return box.button(button)->text();
}

struct Choice {
    QDialogButtonBox::StandardButton Standard;
    MessageResult Result;
};

// The order here is the order of the buttons from left to right, and the first is the fallback
// default.
std::vector<Choice> ChoicesOf(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return {{QDialogButtonBox::Ok, MessageResult::Ok}};
    case MessageButtons::OkCancel:
        return {{QDialogButtonBox::Ok, MessageResult::Ok},
                {QDialogButtonBox::Cancel, MessageResult::Cancel}};
    case MessageButtons::YesNo:
        return {{QDialogButtonBox::Yes, MessageResult::Yes},
                {QDialogButtonBox::No, MessageResult::No}};
    }
    return {};
}

MessageResult ShowBox(QWidget* parent, const MessageRequest& request) {
    QDialog box(parent);
    box.setWindowTitle(request.Caption);
    const QFont designed = DesignedApplicationFont();

    auto* picture = new QLabel(&box);
    picture->setObjectName(QStringLiteral("MessagePicture"));
    Place(picture, Margin, Margin, PictureSize, PictureSize);
    // The style's picture at its designed size, each of its pixels a block at the zoom.
    const QPixmap drawn = box.style()->standardIcon(PictureOf(request.Kind)).pixmap(PictureSize);
    QPixmap zoomed = QPixmap::fromImage(BlockScaled(drawn.toImage(), Zoom()));
    // Without the ratio a dense screen would show the picture too large: 64 pixels at ratio 2
    // become 128 at zoom 2 and should cover 64.
    zoomed.setDevicePixelRatio(drawn.devicePixelRatio());
    picture->setPixmap(zoomed);

    const QString text = BrokenText(designed, request.Text);
    const QSize textSize = DesignedTextSize(designed, text);
    auto* label = new QLabel(text, &box);
    label->setObjectName(QStringLiteral("MessageText"));
    // Plain text keeps Qt from reading markup in the message, which would also upset the measured
    // size.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Place(label, TextLeft, Margin, textSize.width(), textSize.height());

    const std::vector<Choice> choices = ChoicesOf(request.Buttons);
    std::vector<QPushButton*> buttons;
    // Starting at minus one gap cancels the one after the last button: two 77-pixel buttons give
    // -6 + 83 + 83 = 160.
    int buttonsWidth = -Gap;
    for (const Choice& choice : choices) {
        auto* button = new QPushButton(StandardText(choice.Standard), &box);
        // A caption 50 wide needs 66 and gets the smallest width, 77; one 70 wide gets 86.
        const int width =
            std::max(SmallestButton.width(),
                     DesignedTextSize(designed, button->text()).width() + ButtonPadding);
        // Kept on the button because it cannot be placed until the box's width is known.
        button->setProperty("designedWidth", width);
        buttons.push_back(button);
        buttonsWidth += width + Gap;
    }
    // The wider of the text row and the button row decides. Text 200 wide gives 62 + 200 + 11 =
    // 273 against 11 + 160 + 11 = 182, so two buttons start at (273 - 160) / 2 = 56 and at 139.
    const int width =
        std::max(TextLeft + textSize.width() + Margin, Margin + buttonsWidth + Margin);
    // The buttons go below the picture or the text, whichever reaches lower: with text 16 high the
    // top is 11 + 32 + 6 = 49.
    const int buttonsTop = Margin + std::max(PictureSize, textSize.height()) + Gap;
    int x = (width - buttonsWidth) / 2;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const int w = buttons[i]->property("designedWidth").toInt();
        Place(buttons[i], x, buttonsTop, w, SmallestButton.height());
        x += w + Gap;
        const MessageResult result = choices[i].Result;
        // Qt ends a dialog closed by Escape or its frame with 0, so results are shifted by one to
        // keep an enumerator of 0 apart from that.
        QObject::connect(buttons[i], &QPushButton::clicked, &box,
                         [&box, result] { box.done(int(result) + 1); });
    }
    // Enter gives the default answer.
    std::size_t chosen = 0;
    // A default that is not among the buttons leaves chosen at 0, the first button.
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].Result == request.Default)
            chosen = i;
    buttons[chosen]->setDefault(true);
    // The focus goes to the same button, because in a dialog a focused push button takes Enter
    // over the default one.
    buttons[chosen]->setFocus();
    SetDesignedFixedSize(&box, width, buttonsTop + SmallestButton.height() + Margin);

    PlaceBeside(&box, parent);
    // Callers can get Cancel from a box that has only an OK button, when it is closed another way.
    const int answer = box.exec();
    if (answer > 0)
        return MessageResult(answer - 1);
    // Closing the box without a button answers its safe way.
    return request.Buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Cancel;
}

} // namespace

MessageResult ShowMessage(QWidget* parent, MessageKind kind, const QString& caption,
                          const QString& text, MessageButtons buttons,
                          std::optional<MessageResult> defaultAnswer) {
    // A question whose Yes could lose data defaults to No; OK is the default of the others.
    const MessageResult answer =
        buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
    // The caller's default, if given, wins over the one chosen above.
    const MessageRequest request{kind, caption, text, buttons, defaultAnswer.value_or(answer)};
    if (Responder())
        return Responder()(request);
    return ShowBox(parent, request);
}

// The responder stays in force for later messages until replaced; an empty one brings the box
// back.
void SetMessageResponder(MessageResponder responder) {
    Responder() = std::move(responder);
}

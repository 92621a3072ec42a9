#include "adjust_panel.h"

#include "accessible_factory.h"
#include "announcer.h"
#include "bodies.h"
#include "boundary.h"
#include "field_boxes.h"
#include "flat_button.h"
#include "language.h"
#include "look.h"
#include "push_button.h"
#include "relative_weight_edit.h"
#include "settings_file.h"
#include "shortcut.h"

#include <QLabel>
#include <QStyle>

#include <algorithm>
#include <string>
#include <string_view>

namespace plenora {

namespace {

// The room kept left of a translated caption, inside the panel's edge.
constexpr int CaptionMargin = 3;

// The panel shows and takes the user's decimal sign, as the weight fields
// do; the file keeps the point its defaults are written with, and the model
// reads a point or the user's sign alike.
QString shownText(std::string_view stored, QChar separator)
{
    QString text = latin1Text(stored);
    if (separator != u'.')
        text.replace(u'.', separator);
    return text;
}

std::string storedText(QString shown, QChar separator)
{
    if (separator != u'.')
        shown.replace(separator, u'.');
    return shown.toLatin1().toStdString();
}

} // namespace

AdjustPanel::AdjustPanel(QWidget *parent) : BevelPanel(parent)
{
    // A named group: a screen reader entering it says its prompt first.
    installAccessibleFactory<AdjustPanel, RoleAccessible<QAccessible::Grouping>>();
    setObjectName(QStringLiteral("adjustPanel"));
    setBevels(Bevel::Raised, Bevel::None);
    // Shaped, unlike the window's own texts: the face kerns "Ve" in "Venus".
    setFont(textFont(Face::MsSansSerif, 11));

    prompt_ = new QLabel(tr("Specify the relative weights for each solar system object."), this);
    setAccessibleName(prompt_->text());
    prompt_->setObjectName(QStringLiteral("prompt"));
    prompt_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    prompt_->setWordWrap(true);
    // Two lines; another language's taller face (Chinese, Japanese, Korean,
    // Arabic) takes the room down to the first row.
    const int promptHeight = languageInUse().isEmpty() ? 26 : std::clamp(prompt_->heightForWidth(147), 26, 34);
    place(prompt_, {18, 6, 147, promptHeight});

    for (const Body &body : Bodies) {
        const AdjustRow &row = FieldBoxes.at(indexOf(body.tag)).adjust;
        const QString text = bodyCaption(body);
        auto *caption = new QLabel(text, this);
        caption->setObjectName(latin1Text(body.field) + QStringLiteral("Caption"));
        // Against its field, which a right-to-left panel puts on its left.
        caption->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        // The English caption is as wide as its text; another language's
        // may take the row's room left of the field.
        const int left = text == latin1Text(body.caption) ? row.captionLeft() : CaptionMargin;
        place(caption, {left, row.captionTop, AdjustRow::CaptionEnd - left, 17});
    }
    for (const Body &body : Bodies) {
        const AdjustRow &row = FieldBoxes.at(indexOf(body.tag)).adjust;
        auto *field = new RelativeWeightEdit(this);
        field->setObjectName(latin1Text(body.field) + QStringLiteral("RelativeWeight"));
        field->setAccessibleName(tr("%1 relative weight").arg(bodyName(body)));
        place(field, {AdjustRow::FieldLeft, row.fieldTop, 46, 19});
        field->setText(body.isEarth() ? QStringLiteral("1") : QStringLiteral("0"));
        if (body.isEarth()) {
            field->setEnabled(false);
            QPalette p = field->palette();
            p.setColor(QPalette::Disabled, QPalette::Base, p.color(QPalette::Button));
            field->setPalette(p);
        }
        fields_.at(indexOf(body.tag)) = field;
    }

    resetButton_ = new FlatButton(tr("reset"), this);
    resetButton_->setObjectName(QStringLiteral("resetButton"));
    resetButton_->setFont(textFont(Face::SmallFonts, 9));
    place(resetButton_, {72, 283, 42, 16});
    connect(resetButton_, &QAbstractButton::clicked, this, [this] { reset(); });

    okButton_ = new PushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    place(okButton_, {55, 308, 75, 25});
    connect(okButton_, &QAbstractButton::clicked, this, [this] { save(); });

    announcer_ = new Announcer(this);
}

void AdjustPanel::place(QWidget *child, const QRect &leftToRight)
{
    child->setGeometry(leftToRight);
    if (isRightToLeft())
        places_.emplace_back(child, leftToRight);
}

void AdjustPanel::resizeEvent(QResizeEvent *event)
{
    BevelPanel::resizeEvent(event);
    for (const auto &[child, leftToRight] : places_)
        child->setGeometry(QStyle::visualRect(Qt::RightToLeft, rect(), leftToRight));
}

void AdjustPanel::orderTabsAfter(QWidget *previous)
{
    for (RelativeWeightEdit *field : fields_) {
        setTabOrder(previous, field);
        previous = field;
    }
    setTabOrder(previous, okButton_);
}

void AdjustPanel::bindShortcuts()
{
    bindShortcut(resetButton_, QKeySequence(Qt::ALT | Qt::Key_R), tr("Reset the relative weights to their defaults"));
}

void AdjustPanel::fill(const RelativeWeightTexts &texts)
{
    for (const Body &body : Bodies)
        field(body.tag)->setText(shownText(texts.at(indexOf(body.tag)), field(body.tag)->separator()));
}

void AdjustPanel::open()
{
    show();
    field(SunTag)->setFocus(Qt::OtherFocusReason);
}

void AdjustPanel::reset()
{
    for (const Body &body : Bodies)
        field(body.tag)->setText(shownText(body.defaultText, field(body.tag)->separator()));
    // The reset takes no focus, so a screen reader would say nothing of it.
    announcer_->say(tr("Relative weights reset to the defaults"));
}

// The ten values are saved as one change, in tag order. The file layer
// makes a missing settings folder (an installed program's first save). A
// save that fails is reported here, and the panel stays open with the values
// as typed.
void AdjustPanel::save()
{
    SettingsFile::Values values;
    for (const Body &body : Bodies) {
        if (body.isEarth())
            continue;
        values.emplace_back(body.key(), storedText(field(body.tag)->text(), field(body.tag)->separator()));
    }
    try {
        settings_->write(SettingsSection, values);
    } catch (const std::exception &error) {
        reportException(error);
        return;
    } catch (...) {
        reportException(QString());
        return;
    }
    hide();
}

} // namespace plenora

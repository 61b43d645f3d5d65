#pragma once

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QFont>
#include <QLineEdit>
#include <QString>

// The toolkit's own font, colour and folder choosers as the settings dialogs
// open them. Every dialog asks Current(), so a test installs answers of its
// own in place of a native window.
class NativePickers
{
public:
    virtual ~NativePickers() = default;

    // True with the chosen font in `font`; false, `font` untouched, when the
    // operator cancels.
    virtual bool GetFont(QFont& font);
    // The chosen colour, or an invalid one when the operator cancels.
    virtual QColor GetColor(const QColor& initial, QWidget* parent, const QString& title,
                            QColorDialog::ColorDialogOptions options);
    // The chosen folder, or an empty text when the operator cancels.
    virtual QString GetExistingDirectory(QWidget* parent, const QString& caption, const QString& folder,
                                         QFileDialog::Options options);

    // The folder chooser of a settings field, starting at `start`: the chosen
    // folder goes to `folder` and `field`; both stay as they are when the
    // operator cancels.
    static void ChooseFolderFor(QWidget* parent, const QString& caption, const QString& start, QString& folder,
                                QLineEdit* field);

    static NativePickers& Current();
    // Puts `pickers` in place of the native ones until it is called again;
    // null brings the native ones back. The caller keeps ownership.
    static void Install(NativePickers* pickers);
};

#pragma once

#include <QFileDialog>

class QCheckBox;

// The save-file dialog of a proof: PDF or PNG, chosen by the filter or the
// typed extension, with a "Guides" check box below the fields. Qt's own
// dialog, since a desktop's native one takes no extra control.
class ProofFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    ProofFileDialog(QWidget *parent, const QString &suggested);

    bool guides() const;

private:
    QCheckBox *m_guides = nullptr;
};

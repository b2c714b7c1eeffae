#pragma once

#include <QComboBox>

// A drop-down list whose list, each time it opens, is widened to show its
// widest item in full, however narrow the box itself is.
class CLongNameComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CLongNameComboBox(QWidget *parent = nullptr);

    // The list width that shows every item: the widest item text plus an
    // average character, a vertical scroll bar and two window edges.
    int requiredListWidth() const;

    void showPopup() override;
};

#pragma once

#include <QComboBox>

// The quantity drop-down of one row of the item list. It never keeps the focus
// and hides itself when its list closes.
class CListComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CListComboBox(QWidget *parent = nullptr);

    void SetCell(int row, int column)
    {
        m_row = row;
        m_column = column;
    }
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }

    void hidePopup() override;

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_row = 0;
    int m_column = 0;
};

#pragma once

#include <QPushButton>

// The logo toggle of one row of the item list: a flat check button showing the
// logo-off or logo-on image.
class CListButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CListButton(QWidget *parent = nullptr);

    void SetCell(int row, int column)
    {
        m_row = row;
        m_column = column;
    }
    int GetRow() const { return m_row; }
    int GetColumn() const { return m_column; }

    // Checks the button and shows the image that goes with the state.
    void setLogo(bool on);

private:
    int m_row = 0;
    int m_column = 1;
};

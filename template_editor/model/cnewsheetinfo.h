#pragma once

#include <QString>

// What the New dialog hands the new document: the paper, the template name and
// the grid of photo cells to lay out. Lengths are printer pixels; the cell
// size is the photo turned by its rotation, without the cut margin.
class CNewSheetInfo
{
public:
    virtual ~CNewSheetInfo() = default;

    void SetPaperIndex(int index) { m_paperIndex = index; }
    int GetPaperIndex() const { return m_paperIndex; }
    void SetName(const QString &name) { m_name = name; }
    QString GetName() const { return m_name; }
    void SetCellWidth(int width) { m_cellWidth = width; }
    int GetCellWidth() const { return m_cellWidth; }
    void SetCellHeight(int height) { m_cellHeight = height; }
    int GetCellHeight() const { return m_cellHeight; }
    void SetColumns(int columns) { m_columns = columns; }
    int GetColumns() const { return m_columns; }
    void SetRows(int rows) { m_rows = rows; }
    int GetRows() const { return m_rows; }
    void SetCount(int count) { m_count = count; }
    int GetCount() const { return m_count; }
    void SetGapX(int gap) { m_gapX = gap; }
    int GetGapX() const { return m_gapX; }
    void SetGapY(int gap) { m_gapY = gap; }
    int GetGapY() const { return m_gapY; }
    void SetHeadLine(int headLine) { m_headLine = headLine; }
    int GetHeadLine() const { return m_headLine; }
    void SetFaceSize(int faceSize) { m_faceSize = faceSize; }
    int GetFaceSize() const { return m_faceSize; }
    void SetCutMargin(int margin) { m_cutMargin = margin; }
    int GetCutMargin() const { return m_cutMargin; }
    // 1 for ID photos (guides apply), 0 for portraits.
    void SetIdPhoto(int idPhoto) { m_idPhoto = idPhoto; }
    int GetIdPhoto() const { return m_idPhoto; }
    void SetRotation(int rotation) { m_rotation = rotation; }
    int GetRotation() const { return m_rotation; }
    // Set: every photo gets the same caption, so all form one group.
    void SetOneGroup(int oneGroup) { m_oneGroup = oneGroup; }
    int GetOneGroup() const { return m_oneGroup; }

private:
    int m_paperIndex = 0;
    QString m_name;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_columns = 0;
    int m_rows = 0;
    int m_count = 0;
    int m_gapX = 0;
    int m_gapY = 0;
    int m_headLine = 0;
    int m_faceSize = 0;
    int m_cutMargin = 0;
    int m_idPhoto = 0;
    int m_rotation = 0;
    int m_oneGroup = 1;
};

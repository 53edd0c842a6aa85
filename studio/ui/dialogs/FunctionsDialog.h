#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QPlainTextEdit;

namespace tesk {

class ExpressionEngine;

// "Functions": the built-in functions by category with their help texts.
class FunctionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit FunctionsDialog(const ExpressionEngine& engine, QWidget* parent = nullptr);

    // The name of the function selected when OK was pressed.
    const std::string& result() const { return m_result; }

    QComboBox* categoryList() const { return m_categories; }
    QComboBox* nameList() const { return m_names; }
    QPlainTextEdit* helpField() const { return m_help; }

private:
    void showCategory();
    void showFunction();

    const ExpressionEngine& m_engine;
    QComboBox* m_categories;
    QComboBox* m_names;
    QPlainTextEdit* m_help;
    std::string m_result;
};

}  // namespace tesk

#include "studio/core/expr/ExpressionEngine.h"

#include "studio/core/ports/MessagePort.h"

namespace tesk {

// Work in progress: the public interface is fixed; the bodies follow.

ExpressionEngine::ExpressionEngine(MessagePort* messages) : m_messages(messages) {}

const FunctionEntry* ExpressionEngine::FindFunction(const std::string&) const { return nullptr; }
bool ExpressionEngine::IsValidName(const std::string&) { return false; }
VariableSlot* ExpressionEngine::AddVariable(const std::string&, const std::string&, int, std::uint8_t, int,
                                            const std::string&, int) { return nullptr; }
bool ExpressionEngine::RemoveVariable(const std::string&) { return false; }
VariableSlot* ExpressionEngine::FindVariable(const std::string&, int*, int*) { return nullptr; }
const VariableSlot* ExpressionEngine::FindVariable(const std::string&, int*, int*) const { return nullptr; }
VariableSlot* ExpressionEngine::Variable(int, int) { return nullptr; }
const VariableSlot* ExpressionEngine::Variable(int, int) const { return nullptr; }
int ExpressionEngine::UsedSlotCount(int) const { return 0; }
bool ExpressionEngine::SetVariableValue(int, const std::string&, int) { return false; }
bool ExpressionEngine::SetVariableValue(int, int, int) { return false; }
void ExpressionEngine::AddSystemVariables() {}
bool ExpressionEngine::Convert(const std::string&, std::string& coded) { coded.clear(); return false; }
bool ExpressionEngine::Evaluate(const std::string&, bool, std::string& value) { value.clear(); return false; }
bool ExpressionEngine::Check(const std::string&) { return false; }
std::string ExpressionEngine::ExpandEmbedded(const std::string& text) { return text; }
const char* ExpressionEngine::ErrorText(int) { return ""; }

}  // namespace tesk

// The content check that every level ships the input that wins it and a wrong try.
#pragma once

namespace pondra {

/// Adds to content validation: levels/<mode>/Level <n>.json has its solution
/// solutions/<mode>/Level <n>.replay, and its wrong try Level <n>.wrong.replay (a warning
/// only while no level of the content has a wrong try yet).
void RegisterSolutionContentChecks();

}  // namespace pondra

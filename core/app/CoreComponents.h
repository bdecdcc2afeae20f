#pragma once
// Registers the component types of the application core by their class names,
// so templates can name them. Start-up calls it once, with the other folders'.

void RegisterCoreComponents();

#include "gui/about/about_document.h"

#include <string_view>

#include "core/base/app_constants.h"

namespace orvan {

namespace {

struct Row {
  AboutTag tag;
  std::string_view en;
  std::string_view pt;
};

using enum AboutTag;

// One row per paragraph keeps both languages in step: same order, same tags. The
// title row is composed from the program's name and version.
constexpr Row DOCUMENT[] = {
    {title, "", ""},
    {subtitle, "Short Software Documentation", "Documentação resumida do software"},

    {h1, "1. Purpose and scope", "1. Objetivo e escopo"},
    {body,
     "Orvan Screw Conveyor Calculation v0.91 is a preliminary engineering application for the "
     "sizing and engineering evaluation of conventional shafted screw conveyors. It is "
     "distributed with the reviewed reference table Bulk_Material_Table.csv, which is loaded "
     "automatically when available. Users may override the reference values or work with their "
     "own saved custom materials.",
     "O Orvan Screw Conveyor Calculation v0.91 é um aplicativo preliminar de engenharia para o "
     "dimensionamento e a avaliação de engenharia de transportadores helicoidais convencionais "
     "com eixo. Ele é distribuído com a tabela de referência revisada Bulk_Material_Table.csv, "
     "carregada automaticamente quando disponível. O usuário pode substituir os valores de "
     "referência ou trabalhar com os seus próprios materiais personalizados salvos."},
    {body, "The software guides the user through five sequential stages:",
     "O software conduz o usuário por cinco etapas sequenciais:"},
    {bullet, "Bulk Material Characteristics", "Características do material a granel"},
    {bullet, "Conveyor Size and Speed", "Diâmetro e rotação"},
    {bullet, "Power Requirements", "Requisitos de potência"},
    {bullet, "Torque Verification", "Verificação de torque"},
    {bullet, "Component Selection", "Seleção de componentes"},
    {body,
     "The workflow follows the general design sequence of CEMA Book No. 350: material "
     "classification, capacity and speed, power, torsional strength, component selection, "
     "deflection, construction and thermal expansion.",
     "O fluxo de trabalho segue a sequência geral de projeto do CEMA Book No. 350: "
     "classificação do material, capacidade e rotação, potência, resistência à torção, seleção "
     "de componentes, deflexão, construção e dilatação térmica."},
    {note,
     "This program is intended for preliminary engineering only. It does not replace detailed "
     "design, safety assessment, fabrication drawings or verification by a qualified engineer or "
     "the equipment manufacturer. CEMA itself describes its recommendations as advisory and not "
     "as a substitute for professional engineering judgement.",
     "Este programa destina-se apenas à engenharia preliminar. Ele não substitui o projeto "
     "detalhado, a avaliação de segurança, os desenhos de fabricação nem a verificação por um "
     "engenheiro qualificado ou pelo fabricante do equipamento. A própria CEMA descreve as suas "
     "recomendações como orientativas, e não como substitutas do julgamento profissional de "
     "engenharia."},

    {h1, "2. Standards and technical sources", "2. Normas e fontes técnicas"},
    {h2, "Primary standard", "Norma principal"},
    {body, "ANSI/CEMA 350-2009 — Screw Conveyors for Bulk Materials",
     "ANSI/CEMA 350-2009 — Screw Conveyors for Bulk Materials"},
    {body,
     "This is the principal calculation basis for:", "Esta é a base principal de cálculo para:"},
    {bullet, "bulk-material classification and trough loading;",
     "classificação do material a granel e carregamento da calha;"},
    {bullet, "lump-size checks, conveyor capacity and operating speed;",
     "verificação do tamanho dos torrões, capacidade do transportador e rotação de operação;"},
    {bullet, "pitch, flight and paddle factors;", "fatores de passo, de hélice e de pás;"},
    {bullet, "horizontal power requirements and overload correction;",
     "potência requerida na horizontal e correção por sobrecarga;"},
    {bullet, "drive efficiency and torsional ratings;",
     "eficiência do acionamento e capacidades de torção;"},
    {bullet, "screw-component selection, deflection, enclosure and construction details;",
     "seleção de componentes da rosca, deflexão, enclausuramento e detalhes construtivos;"},
    {bullet, "thermal expansion and metric calculation practice.",
     "dilatação térmica e prática de cálculo métrico."},
    {body,
     "CEMA Standard No. 300 enters indirectly, through the standard screw-component and "
     "torsional-rating tables incorporated in CEMA 350.",
     "A norma CEMA Standard No. 300 entra de forma indireta, por meio das tabelas padronizadas "
     "de componentes da rosca e de capacidades de torção incorporadas à CEMA 350."},
    {h2, "Supplementary engineering source", "Fonte complementar de engenharia"},
    {body, "KWS Screw Conveyor Engineering Guide", "KWS Screw Conveyor Engineering Guide"},
    {body, "The KWS guide is used as a supplementary source for:",
     "O guia KWS é usado como fonte complementar para:"},
    {bullet,
     "material-property definitions and the structure used by the bundled reviewed reference "
     "database;",
     "definições das propriedades dos materiais e a estrutura usada pela base de referência "
     "revisada que acompanha o programa;"},
    {bullet, "component and bearing-series recommendations;",
     "recomendações de séries de componentes e de mancais;"},
    {bullet, "practical inclined-conveyor and inclined-feeder guidance;",
     "orientações práticas para transportadores e alimentadores inclinados;"},
    {bullet, "housing, pitch, construction and wear recommendations.",
     "recomendações de carcaça, passo, construção e desgaste."},
    {h2, "Orvan engineering correlations", "Correlações de engenharia Orvan"},
    {body,
     "For inclined conveyors the program uses separately identified Orvan correlations fitted "
     "to digitised graphs of the KWS guide: the full-pitch efficiency, the half-pitch U-trough "
     "efficiency, the half-pitch tubular-housing efficiency, the interpolated 2/3-pitch "
     "efficiency and the inclined-conveyor material-power factor.",
     "Para transportadores inclinados, o programa usa correlações Orvan identificadas "
     "separadamente, ajustadas a gráficos digitalizados do guia KWS: a eficiência com passo "
     "normal, a eficiência com meio passo em calha U, a eficiência com meio passo em carcaça "
     "tubular, a eficiência interpolada com passo de 2/3 e o fator de potência do material para "
     "transportador inclinado."},
    {note,
     "Screens and reports label these values as Orvan fitted or interpolated correlations "
     "based on the KWS guide; they are not presented as CEMA or KWS equations.",
     "As telas e os relatórios identificam esses valores como correlações Orvan ajustadas ou "
     "interpoladas com base no guia KWS; elas não são apresentadas como equações da CEMA ou da "
     "KWS."},
    {body,
     "The screw-diameter power factor Fd takes the exact CEMA Table 3-2 values up to 24 in; for "
     "30 in and 36 in screws it is estimated by an Orvan power-law extrapolation of that table.",
     "O fator de potência do diâmetro da rosca Fd usa os valores exatos da Tabela 3-2 da CEMA "
     "até 24 in; para roscas de 30 in e 36 in, ele é estimado por uma extrapolação Orvan em lei "
     "de potência dessa tabela."},
    {h2, "Comparative reference and other standards", "Referência comparativa e outras normas"},
    {body,
     "A 2017 comparison study served as a contextual reference for the differences between the "
     "CEMA, DIN and VDI screw-conveyor procedures. The program claims no compliance with the DIN "
     "or VDI methods.",
     "Um estudo comparativo de 2017 serviu de referência de contexto para as diferenças entre "
     "os procedimentos CEMA, DIN e VDI para transportadores helicoidais. O programa não declara "
     "conformidade com os métodos DIN ou VDI."},
    {bullet, "DIN 15261/15262 — horizontal and lightly inclined conveying, generally up to 20°;",
     "DIN 15261/15262 — transporte horizontal e levemente inclinado, em geral até 20°;"},
    {bullet, "VDI 2330 Sheet 2 — horizontal and lightly inclined conveying from 0° to 20°;",
     "VDI 2330 Folha 2 — transporte horizontal e levemente inclinado de 0° a 20°;"},
    {bullet, "VDI 2330 Sheet 4 — strongly inclined conveying above 20° and below 90°;",
     "VDI 2330 Folha 4 — transporte fortemente inclinado acima de 20° e abaixo de 90°;"},
    {bullet, "VDI 2330 Sheet 3 — separate vertical-conveying method;",
     "VDI 2330 Folha 3 — método separado para transporte vertical;"},
    {bullet, "CEMA 350 — principal application basis for the present software;",
     "CEMA 350 — base principal de aplicação do presente software;"},
    {bullet, "KWS Engineering Guide — practical CEMA-style supplemental guidance.",
     "Guia de engenharia KWS — orientação prática complementar no estilo CEMA."},

    {h1, "3. Graphical user interface", "3. Interface gráfica"},
    {body,
     "The workflow is divided into five tabs, one per stage. Only the first tab is available at "
     "start; each following tab is unlocked when the previous stage has been completed and "
     "reviewed.",
     "O fluxo de trabalho é dividido em cinco abas, uma por etapa. Somente a primeira aba está "
     "disponível no início; cada aba seguinte é liberada quando a etapa anterior tiver sido "
     "concluída e revisada."},
    {body, "The top toolbar provides:", "A barra superior oferece:"},
    {bullet, "report export;", "exportação de relatório;"},
    {bullet, "English and Brazilian Portuguese selection;",
     "seleção entre inglês e português do Brasil;"},
    {bullet, "Metric and Imperial unit systems;", "sistemas de unidades métrico e imperial;"},
    {bullet, "this About window.", "esta janela Sobre."},
    {body,
     "Engineering values are held internally in SI units; switching the unit system converts "
     "the displayed fields without changing the physical values.",
     "Os valores de engenharia são mantidos internamente em unidades SI; a troca do sistema de "
     "unidades converte os campos exibidos sem alterar os valores físicos."},
    {body, "Each workflow tab follows a similar layout:",
     "Cada aba do fluxo segue um layout semelhante:"},
    {bullet, "left frame — imported data and user inputs;",
     "quadro esquerdo — dados importados e entradas do usuário;"},
    {bullet, "middle frame — engineering selections and calculated results;",
     "quadro central — seleções de engenharia e resultados calculados;"},
    {bullet, "right frame — validation checklist, warnings and design summary.",
     "quadro direito — lista de validação, avisos e resumo do projeto."},
    {body,
     "Hovering the pointer over a parameter shows help on what the parameter is, how it affects "
     "the calculation, its source table or figure, and whether it is a CEMA factor, a KWS "
     "recommendation or an Orvan correlation.",
     "Ao passar o ponteiro sobre um parâmetro, aparece uma ajuda que explica o que ele é, como "
     "influencia o cálculo, a sua tabela ou figura de origem e se é um fator CEMA, uma "
     "recomendação KWS ou uma correlação Orvan."},
    {body,
     "The review check box of each step stays disabled and red until every required validation "
     "item is complete. Once it is ticked its text turns white and the next step is unlocked. "
     "Changing an upstream input invalidates the dependent downstream results.",
     "A caixa de revisão de cada etapa permanece desabilitada e vermelha até que todos os itens "
     "obrigatórios da validação estejam completos. Depois de marcada, o seu texto fica branco e "
     "a etapa seguinte é liberada. A alteração de uma entrada anterior invalida os resultados "
     "dependentes das etapas seguintes."},

    {h1, "4. Workflow overview", "4. Visão geral do fluxo"},
    {h2, "Step 1 — Bulk Material Characteristics",
     "Etapa 1 — Características do material a granel"},
    {body,
     "Step 1 defines the material identification, maximum particle and lump size, lump class, "
     "density range, flowability, abrasiveness, corrosiveness, trough loading, material factor, "
     "special characteristics and the preliminary component and bearing series. "
     "Bulk_Material_Table.csv is loaded automatically when available; its values may be "
     "overridden, or replaced by manual input or saved custom materials.",
     "A Etapa 1 define a identificação do material, o tamanho máximo de partícula e de torrões, "
     "a classe dos torrões, a faixa de densidade, a escoabilidade, a abrasividade, a "
     "corrosividade, o carregamento da calha, o fator de material, as características especiais "
     "e a série preliminar de componentes e mancais."},
    {h2, "Step 2 — Conveyor Size and Speed", "Etapa 2 — Diâmetro e rotação"},
    {body,
     "Step 2 determines the volumetric capacity, the screw and centre-pipe diameter, pitch, "
     "flight type, paddles, inclination efficiency, the required and selected speed with the "
     "horizontal-reference speed, the allowable speed, the lump-clearance compatibility and the "
     "flight-tip clearance, and applies the CEMA safeguards for inclined conveyors.",
     "A Etapa 2 determina a capacidade volumétrica, o diâmetro da rosca e do tubo central, o "
     "passo, o tipo de hélice, as pás, a eficiência de inclinação, a rotação requerida e a "
     "selecionada, a rotação admissível e a compatibilidade da folga com os torrões."},
    {h2, "Step 3 — Power Requirements", "Etapa 3 — Requisitos de potência"},
    {body,
     "Step 3 calculates the empty-conveyor friction power, the material power, the inclination "
     "correction, the overload factor, the combined drive efficiency, the required input power, "
     "an IEC or NEMA-style motor rating and the motor-power margin.",
     "A Etapa 3 calcula a potência de atrito do transportador vazio, a potência do material, a "
     "correção de inclinação, o fator de sobrecarga, a eficiência combinada do acionamento, a "
     "potência de entrada requerida, uma potência de motor padronizada no estilo IEC ou NEMA e a "
     "margem de potência do motor."},
    {h2, "Step 4 — Torque Verification", "Etapa 4 — Verificação de torque"},
    {body,
     "Torque is calculated from the full rating of the selected motor and verified against the "
     "coupling bolts, the bolt-and-pipe bearing, the conveyor pipe and the coupling shaft. The "
     "lowest allowable component torque governs the assembly.",
     "O torque é calculado a partir da potência nominal total do motor selecionado e verificado "
     "contra os parafusos do acoplamento, o esmagamento entre parafuso e tubo, o tubo do "
     "transportador e o eixo de acoplamento. O menor torque admissível entre os componentes "
     "governa o conjunto."},
    {h2, "Step 5 — Component Selection", "Etapa 5 — Seleção de componentes"},
    {body,
     "Step 5 provides the preliminary selection and checks of the screw construction, shaft and "
     "pipe size, trough and cover thickness, hanger bearings, deflection, thermal expansion, wear "
     "protection, enclosure, seals and maintenance. For non-standard deflection checks the user "
     "must supply the screw weight.",
     "A Etapa 5 fornece a seleção preliminar e as verificações da construção da rosca, do "
     "tamanho do eixo e do tubo, da espessura da calha e da tampa, dos mancais intermediários, "
     "da deflexão, da dilatação térmica, da proteção contra desgaste, do enclausuramento, das "
     "vedações e da manutenção. Para verificações de deflexão fora do padrão, o usuário deve "
     "informar o peso da rosca."},

    {h1, "5. Application limitations", "5. Limitações do aplicativo"},
    {body,
     "The standard workflow covers conventional shafted screw conveyors from horizontal up to "
     "preliminary inclined applications of 45°.",
     "O fluxo padrão abrange transportadores helicoidais convencionais com eixo, desde a posição "
     "horizontal até aplicações inclinadas preliminares de 45°."},
    {body, "Separate or specialist design procedures are required for:",
     "Procedimentos de projeto separados ou especializados são necessários para:"},
    {bullet, "screw feeders and flood-loaded inlets;",
     "alimentadores helicoidais e entradas afogadas;"},
    {bullet, "inclined screw feeders;", "alimentadores helicoidais inclinados;"},
    {bullet, "shaftless and vertical conveyors;", "transportadores sem eixo e verticais;"},
    {bullet, "choked or fully loaded restart conditions;",
     "condições de partida com o transportador afogado ou totalmente carregado;"},
    {bullet, "unusual materials, construction alloys or severe corrosion;",
     "materiais incomuns, ligas de construção especiais ou corrosão severa;"},
    {bullet, "high-temperature applications;", "aplicações em alta temperatura;"},
    {bullet, "final structural, fabrication and safety certification.",
     "certificação final estrutural, de fabricação e de segurança."},
    {body,
     "The exported report records the selected inputs, results, source references, Orvan "
     "correlations, user overrides, warnings and validation status.",
     "O relatório exportado registra as entradas selecionadas, os resultados, as referências "
     "das fontes, as correlações Orvan, as substituições feitas pelo usuário, os avisos e o "
     "estado da validação."},
};

}  // namespace

std::vector<AboutParagraph> about_document(const std::string& language) {
  const bool english = language == "en";
  std::vector<AboutParagraph> out;
  out.reserve(std::size(DOCUMENT));
  for (const Row& row : DOCUMENT) {
    std::string text(english ? row.en : row.pt);
    if (row.tag == title) text = std::string(APP_NAME) + " v" + APP_VERSION;
    if (row.tag == bullet) text = "• " + text;
    out.push_back({row.tag, std::move(text)});
  }
  return out;
}

}  // namespace orvan

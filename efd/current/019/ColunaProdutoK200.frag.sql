       tipo_material
